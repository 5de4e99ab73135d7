#include "wordcounts.h"

#include "compoundreading.h"

#include <algorithm>
#include <cmath>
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
    return smallPairKey(first.toLower(), second.toLower());
}

// Readings are asked about many times over: a key made in one piece of room.
QString WordCounts::smallPairKey(QStringView first, QStringView second)
{
    QString key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append(u'\t').append(second);
    return key;
}

void WordCounts::addPair(const QString &first, const QString &second, qint64 count)
{
    qint64 &pair = m_pairs[pairKey(first, second)];
    const bool wasSeen = pair > 0;
    pair += count;
    Followers &followers = m_followers[first.toLower()];
    followers.pairs += count;
    followers.words += int(pair > 0) - int(wasSeen);
    m_pairTotal += count;
}

// Absolute discounting: each pair seen gives up a part of its count to the
// words never seen after `first`, shared out as often as each is met at all.
// Only pairs with a word of two readings are counted, and those words occur
// about two thirds as often as the pairs (each makes one or two): the form's
// count over the pairs' total stands for how often it follows any word.
double WordCounts::logFollows(const QString &first, const QString &second) const
{
    constexpr double discount = 0.75;
    constexpr double unseen = 0.5;
    const QString smallSecond = second.toLower();
    const double alone =
        (double(m_forms.value(smallSecond)) + unseen) / double(std::max<qint64>(m_pairTotal, 1));
    const QString smallFirst = first.toLower();
    const Followers followers = first.isEmpty() ? Followers() : m_followers.value(smallFirst);
    if (followers.pairs <= 0)
        return std::log(alone);
    const double seen =
        std::max(double(m_pairs.value(smallPairKey(smallFirst, smallSecond))) - discount, 0.0);
    const double givenUp = discount * double(followers.words);
    return std::log((seen + givenUp * alone) / double(followers.pairs));
}

qint64 WordCounts::pairCount(const QString &first, const QString &second) const
{
    // Saves building a key when no pairs have been read.
    if (m_pairs.isEmpty())
        return 0;
    return m_pairs.value(pairKey(first, second));
}
