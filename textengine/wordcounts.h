#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// How often each word occurs in counted Esperanto text: each form on its own
// ("ŝanĝojn"), and each family of forms that share a root ("ŝanĝ"). Forms
// are counted in small letters.
class WordCounts
{
public:
    // Reads lines of "form<TAB>count"; lines that start with '#' and lines of
    // any other shape are skipped.
    void read(QStringView lines);

    // Adds `count` (which may be negative) to a form and to its family.
    void add(const QString &form, qint64 count);

    qint64 count(const QString &form) const;
    qint64 familyCount(const QString &form) const;
    // The family of a root as CompoundReading::rootOf gives it.
    qint64 rootCount(const QString &root) const { return m_families.value(root); }
    // The count of the rarest of these roots' families; 0 for none.
    qint64 rarestRootCount(const QStringList &roots) const;

    qsizetype formCount() const { return m_forms.size(); }
    // Calls `form(small letters, count)` for each form, in no order.
    template<typename Form> void forEachForm(Form form) const
    {
        for (auto it = m_forms.cbegin(); it != m_forms.cend(); ++it)
            form(it.key(), it.value());
    }
    QStringList forms() const { return m_forms.keys(); }

    // Two words side by side: lines of "first<TAB>second<TAB>count", as
    // read() reads forms.
    void readPairs(QStringView lines);
    void addPair(const QString &first, const QString &second, qint64 count);
    qint64 pairCount(const QString &first, const QString &second) const;
    // How likely `second` is to follow `first`, as a natural logarithm, from
    // the pairs and, for a pair never seen, from how often `second` occurs;
    // an empty `first` is the start of a sentence. A score to weigh the
    // readings of one word against each other, not a probability: only
    // pairs with a word of two readings are counted.
    double logFollows(const QString &first, const QString &second) const;

private:
    static QString pairKey(const QString &first, const QString &second);
    static QString smallPairKey(QStringView first, QStringView second);

    QHash<QString, qint64> m_forms;
    // The pairs a word begins: how many, and of how many words after it.
    struct Followers
    {
        qint64 pairs = 0;
        qint64 words = 0;
    };

    QHash<QString, qint64> m_pairs;
    QHash<QString, Followers> m_followers;
    qint64 m_pairTotal = 0;
    QHash<QString, qint64> m_families;
};
