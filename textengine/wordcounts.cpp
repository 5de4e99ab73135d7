#include "wordcounts.h"

#include "compoundreading.h"

#include <algorithm>
#include <limits>

void WordCounts::read(QStringView lines)
{
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = lines.indexOf(u'\n', start);
        if (end < 0)
            end = lines.size();
        const QStringView line = lines.sliced(start, end - start);
        start = end + 1;
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab <= 0)
            continue;
        bool isNumber = false;
        const qint64 count = line.sliced(tab + 1).trimmed().toLongLong(&isNumber);
        if (isNumber)
            add(line.first(tab).toString(), count);
    }
}

void WordCounts::add(const QString &form, qint64 count)
{
    const QString small = form.toLower();
    m_forms[small] += count;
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
    qint64 rarest = roots.isEmpty() ? 0 : std::numeric_limits<qint64>::max();
    for (const QString &root : roots)
        rarest = std::min(rarest, rootCount(root));
    return rarest;
}

void WordCounts::readPairs(QStringView lines)
{
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = lines.indexOf(u'\n', start);
        if (end < 0)
            end = lines.size();
        const QStringView line = lines.sliced(start, end - start);
        start = end + 1;
        const qsizetype first = line.indexOf(u'\t');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u'\t', first + 1);
        if (line.startsWith(u'#') || first <= 0 || second <= first + 1)
            continue;
        bool isNumber = false;
        const qint64 count = line.sliced(second + 1).trimmed().toLongLong(&isNumber);
        if (isNumber)
            addPair(line.first(first).toString(),
                    line.sliced(first + 1, second - first - 1).toString(), count);
    }
}

QString WordCounts::pairKey(const QString &first, const QString &second)
{
    return first.toLower() + u'\t' + second.toLower();
}

void WordCounts::addPair(const QString &first, const QString &second, qint64 count)
{
    m_pairs[pairKey(first, second)] += count;
}

qint64 WordCounts::pairCount(const QString &first, const QString &second) const
{
    if (m_pairs.isEmpty())
        return 0;
    return m_pairs.value(pairKey(first, second));
}
