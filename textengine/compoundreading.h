#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Reads a word the dictionary lists only in parts: roots, affixes and an
// ending, as Esperanto builds its words ("vortarservilo" from vortar, serv,
// il and o): prefixes, up to three roots of three letters or more,
// each but the last maybe followed by a linking o ("vortotrovilo"), then
// suffixes, then the ending. One root alone needs a prefix or a suffix:
// the reading is for words the dictionary lists only in parts. Prefixes
// stand only before roots and suffixes only after them, and there is always
// an ending: looser rules read English and names as Esperanto.
class CompoundReading
{
public:
    // A root in small letters, without its ending ("vort"). Roots of fewer
    // than two letters are ignored.
    void addRoot(const QString &root);

    // Whether a word in small letters reads as parts.
    bool reads(QStringView word) const;

    // The roots of a word that reads as parts, or none.
    QStringList rootsOf(QStringView word) const;

    qsizetype rootCount() const { return m_roots.size(); }

    // A word in small letters without its grammatical endings, as roots are
    // stored and as the words of one family share it: "vorto" and "vortojn"
    // give "vort", "bela" "bel", "kuri" and "kuru" "kur"; words of three
    // letters and words without an ending stay whole.
    static QString rootOf(const QString &form);

private:
    bool readsBody(QStringView body, QStringList &roots) const;
    bool readsRoots(QStringView body, qsizetype start, bool prefixed, QStringList &found) const;
    static qsizetype prefixAt(QStringView body, qsizetype at);
    static std::vector<bool> suffixRuns(QStringView body);

    QSet<QString> m_roots;
};
