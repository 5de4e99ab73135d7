#include "compoundreading.h"

#include "endings.h"
#include "wordknowledge.h"

#include <array>
#include <vector>

namespace {

// The affixes: prefixes stand only before a root, suffixes only after one.
const QSet<QString> &prefixes()
{
    static const QSet<QString> set{u"mal"_qs, u"ne"_qs, u"re"_qs,  u"ek"_qs,  u"dis"_qs, u"ge"_qs,
                                   u"bo"_qs,  u"fi"_qs, u"eks"_qs, u"pra"_qs, u"mis"_qs, u"for"_qs};
    return set;
}

const QSet<QString> &suffixes()
{
    static const QSet<QString> set{
        u"aĉ"_qs,  u"ad"_qs,  u"aĵ"_qs,  u"an"_qs,  u"ar"_qs, u"ebl"_qs,  u"ec"_qs,
        u"eg"_qs,  u"ej"_qs,  u"em"_qs,  u"end"_qs, u"er"_qs, u"estr"_qs, u"et"_qs,
        u"id"_qs,  u"ig"_qs,  u"iĝ"_qs,  u"il"_qs,  u"in"_qs, u"ind"_qs,  u"ing"_qs,
        u"ism"_qs, u"ist"_qs, u"obl"_qs, u"on"_qs,  u"op"_qs, u"uj"_qs,   u"ul"_qs,
        u"um"_qs,  u"ant"_qs, u"int"_qs, u"ont"_qs, u"at"_qs, u"it"_qs,   u"ot"_qs,
    };
    return set;
}

// At most so many roots: more, and foreign words read as Esperanto.
constexpr int mostRoots = 3;

constexpr qsizetype longestPart = 12;

} // namespace

void CompoundReading::addRoot(const QString &root)
{
    if (root.size() >= 2)
        m_roots.insert(root);
}

QString CompoundReading::rootOf(const QString &form)
{
    QStringView root(form);
    if (root.size() > 3 && root.endsWith(u'n'))
        root.chop(1);
    if (root.size() > 3 && root.endsWith(u'j'))
        root.chop(1);
    if (hasFiniteVerbEnding(root, 3))
        return root.chopped(2).toString();
    for (const QStringView ending : {u"o", u"a", u"e", u"i"}) {
        if (root.size() > ending.size() + 2 && root.endsWith(ending))
            return root.chopped(ending.size()).toString();
    }
    if (root.size() > 3 && root.endsWith(u'u'))
        root.chop(1);
    return root.toString();
}

bool CompoundReading::reads(QStringView word) const
{
    return !rootsOf(word).isEmpty();
}

QStringList CompoundReading::rootsOf(QStringView word) const
{
    QStringList roots;
    if (word.size() > longestWord)
        return roots;
    for (const std::u16string_view ending : grammaticalEndings) {
        const QStringView end = asView(ending);
        if (word.size() > end.size() + 3 && word.endsWith(end) &&
            readsBody(word.chopped(end.size()), roots))
            return roots;
    }
    return roots;
}

// Prefixes, then roots (each maybe followed by a linking o, but the last),
// then suffixes: "mal-san-ul-ej", "vort-o-trov-il".
bool CompoundReading::readsBody(QStringView body, QStringList &roots) const
{
    qsizetype at = 0;
    while (true) {
        const qsizetype length = prefixAt(body, at);
        if (length == 0)
            break;
        at += length;
    }
    return readsRoots(body, at, at > 0, roots);
}

qsizetype CompoundReading::prefixAt(QStringView body, qsizetype at)
{
    for (qsizetype length = 2; length <= 3 && at + length < body.size(); ++length) {
        if (prefixes().contains(body.sliced(at, length).toString()))
            return length;
    }
    return 0;
}

// The roots from `start` on, each as long as it can be first, depth first
// with a stack of its own (at most mostRoots deep). `prefixed`: a prefix
// came before the first root. `found` gets the roots of the reading that
// succeeds.
bool CompoundReading::readsRoots(QStringView body, qsizetype start, bool prefixed,
                                 QStringList &found) const
{
    // Each root tried: where it starts, where it ends, and what is tried next
    // with it.
    enum class Next { Root, Ending, FollowingRoot, AfterLinkingO, Shorter };
    struct Root
    {
        qsizetype at;
        qsizetype end;
        Next next;
    };
    const qsizetype size = body.size();
    const std::vector<bool> suffixesFrom = suffixRuns(body);
    const auto firstRootAt = [&](qsizetype at) {
        return Root{at, std::min(size, at + longestPart), Next::Root};
    };
    std::vector<Root> roots{firstRootAt(start)};
    while (!roots.empty()) {
        Root &root = roots.back();
        const bool mayFollow = qsizetype(roots.size()) < mostRoots;
        if (root.end < root.at + 3) {
            roots.pop_back();
            continue;
        }
        switch (root.next) {
        case Next::Root:
            if (m_roots.contains(body.sliced(root.at, root.end - root.at).toString()))
                root.next = Next::Ending;
            else
                --root.end;
            break;
        case Next::Ending:
            root.next = Next::FollowingRoot;
            if (root.end == size ? roots.size() > 1 || prefixed
                                 : bool(suffixesFrom[size_t(root.end)])) {
                found.clear();
                for (const Root &each : roots)
                    found.append(body.sliced(each.at, each.end - each.at).toString());
                return true;
            }
            break;
        case Next::FollowingRoot:
            root.next = Next::AfterLinkingO;
            if (root.end < size && mayFollow)
                roots.push_back(firstRootAt(root.end));
            break;
        case Next::AfterLinkingO:
            root.next = Next::Shorter;
            if (root.end + 1 < size && body[root.end] == u'o' && mayFollow)
                roots.push_back(firstRootAt(root.end + 1));
            break;
        case Next::Shorter:
            root.next = Next::Root;
            --root.end;
            break;
        }
    }
    return false;
}

// Whether the body from each place on is suffixes alone (to its end).
std::vector<bool> CompoundReading::suffixRuns(QStringView body)
{
    const qsizetype size = body.size();
    std::vector<bool> runs(size_t(size) + 1, false);
    runs[size_t(size)] = true;
    for (qsizetype at = size - 2; at >= 0; --at) {
        for (qsizetype length = 2; length <= 4 && at + length <= size; ++length) {
            if (runs[size_t(at + length)] &&
                suffixes().contains(body.sliced(at, length).toString())) {
                runs[size_t(at)] = true;
                break;
            }
        }
    }
    return runs;
}
