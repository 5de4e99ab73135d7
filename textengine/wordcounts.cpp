/*
 * Keeps word and word-pair frequencies read from tab-separated lists and looks them up. Keys are
 * lowered both when stored and in the lookups here, so case makes no difference. Counts are added
 * to what is there, so a form listed twice, or in two lists, gets the sum.
 */
#include "wordcounts.h"

#include "compoundreading.h"

#include <algorithm>
#include <limits>

namespace {

// Each line of `lines` that is no comment, split at its tabs: `line` gets
// the fields and the count that ends them, where the count is a number.
template<typename Line> void forEachCountedLine(QStringView lines, Line line)
{
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = lines.indexOf(u'\n', start);
        if (end < 0)
            end = lines.size();
        const QStringView text = lines.sliced(start, end - start);
        start = end + 1;
        const qsizetype lastTab = text.lastIndexOf(u'\t');
        // Without a tab (-1), or with nothing before it (0), there is no word to count.
        if (text.startsWith(u'#') || lastTab <= 0)
            continue;
        bool isNumber = false;
        const qint64 count = text.sliced(lastTab + 1).trimmed().toLongLong(&isNumber);
        // The fields are views into `lines`, so a callback copies what it keeps.
        if (isNumber)
            line(text.first(lastTab).split(u'\t'), count);
    }
}

} // namespace

void WordCounts::read(QStringView lines)
{
    forEachCountedLine(lines, [this](const QList<QStringView> &fields, qint64 count) {
        if (fields.size() == 1 && !fields[0].isEmpty())
            add(fields[0].toString(), count);
    });
}

void WordCounts::add(const QString &form, qint64 count)
{
    const QString small = form.toLower();
    m_forms[small] += count;
    // Forms with the same root share this sum; familyCount finds it through the same rootOf.
    m_families[CompoundReading::rootOf(small)] += count;
}

qint64 WordCounts::count(const QString &form) const
{
    return m_forms.value(form.toLower());
}

qint64 WordCounts::familyCount(const QString &form) const
{
    return m_families.value(CompoundReading::rootOf(form.toLower()));
}

qint64 WordCounts::rarestRootCount(const QStringList &roots) const
{
    // An empty list gives 0, not the largest value; counts of 40, 7 and 90 give 7.
    qint64 rarest = roots.isEmpty() ? 0 : std::numeric_limits<qint64>::max();
    for (const QString &root : roots)
        rarest = std::min(rarest, rootCount(root));
    return rarest;
}

void WordCounts::readPairs(QStringView lines)
{
    forEachCountedLine(lines, [this](const QList<QStringView> &fields, qint64 count) {
        if (fields.size() == 2 && !fields[0].isEmpty() && !fields[1].isEmpty())
            addPair(fields[0].toString(), fields[1].toString(), count);
    });
}

QString WordCounts::pairKey(const QString &first, const QString &second)
{
    // Lines are split at tabs, so no field read from them holds one, and the tab keeps the two
    // words apart. Their order counts.
    return first.toLower() + u'\t' + second.toLower();
}

void WordCounts::addPair(const QString &first, const QString &second, qint64 count)
{
    m_pairs[pairKey(first, second)] += count;
}

qint64 WordCounts::pairCount(const QString &first, const QString &second) const
{
    // Saves building a key when no pairs have been read.
    if (m_pairs.isEmpty())
        return 0;
    return m_pairs.value(pairKey(first, second));
}
