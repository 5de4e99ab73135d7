/*
 * Tells whether a word can be read as a compound or derived word, and from which roots. The
 * grammatical ending comes off first, then leading prefixes; roots, linking o's and suffixes must
 * use up the rest to its last letter. Long roots are tried first, and a dead end is backed out of.
 * The roots must be added before words are read, in the same case as the words: letters are
 * compared as they stand, and the affixes are lower case.
 */
#include "compoundreading.h"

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

// The grammatical endings, longest first so that "ojn" is tried before "o".
constexpr std::array<std::u16string_view, 16> endings{
    u"ojn", u"ajn", u"oj", u"on", u"aj", u"an", u"en", u"as",
    u"is",  u"os",  u"us", u"o",  u"a",  u"e",  u"i",  u"u",
};

// At most so many roots: more, and foreign words read as Esperanto.
constexpr int mostRoots = 3;

// The shortest root tried has three letters, so one starting place costs at most ten lookups.
constexpr qsizetype longestPart = 12;

} // namespace

void CompoundReading::addRoot(const QString &root)
{
    if (root.size() >= 2)
        m_roots.insert(root);
}

QString CompoundReading::rootOf(const QString &dictionaryForm)
{
    // "sano" gives "san"; "tri" stays whole for its length, "kvar" for its last letter.
    static const QString vowels = u"oaei"_qs;
    if (dictionaryForm.size() > 3 && vowels.contains(dictionaryForm.back()))
        return dictionaryForm.chopped(1);
    return dictionaryForm;
}

bool CompoundReading::reads(QStringView word) const
{
    return !rootsOf(word).isEmpty();
}

QStringList CompoundReading::rootsOf(QStringView word) const
{
    QStringList roots;
    for (const std::u16string_view ending : endings) {
        const QStringView end(ending.data(), qsizetype(ending.size()));
        // At least four letters must be left before the ending: "sano" is turned away, "sanulo"
        // goes on as "sanul".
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
        // In "malsanulej" this takes "mal", finds no prefix at 3 and leaves "sanulej" to the
        // roots.
        const qsizetype length = prefixAt(body, at);
        if (length == 0)
            break;
        at += length;
    }
    return readsRoots(body, at, 0, at > 0, roots);
}

qsizetype CompoundReading::prefixAt(QStringView body, qsizetype at)
{
    for (qsizetype length = 2; length <= 3 && at + length < body.size(); ++length) {
        if (prefixes().contains(body.sliced(at, length).toString()))
            return length;
    }
    return 0;
}

// `prefixed`: a prefix came before the first root.
// `found` gathers the roots of the reading that succeeds.
bool CompoundReading::readsRoots(QStringView body, qsizetype at, int roots, bool prefixed,
                                 QStringList &found) const
{
    if (roots == mostRoots)
        return false;
    const qsizetype size = body.size();
    // With the roots "vort" and "trov", "vortotrovil" first matches "vort". The suffix "ot" would
    // leave "rovil", which reads as nothing, so the o is skipped as a link, and "trov" with the
    // suffix "il" reaches the end.
    for (qsizetype end = std::min(size, at + longestPart); end >= at + 3; --end) {
        const QString root = body.sliced(at, end - at).toString();
        if (!m_roots.contains(root))
            continue;
        found.append(root);
        if (end == size) {
            // A bare root alone is no compound: without a prefix or an earlier root, shorter roots
            // are tried.
            if (roots > 0 || prefixed)
                return true;
        } else if (readsSuffixes(body, end) || readsRoots(body, end, roots + 1, prefixed, found) ||
                   (body[end] == u'o' && end + 1 < size &&
                    readsRoots(body, end + 1, roots + 1, prefixed, found))) {
            return true;
        }
        // Taken back before the next try, so a failed call leaves `found` as it got it and rootsOf
        // returns an empty list where nothing reads.
        found.removeLast();
    }
    return false;
}

bool CompoundReading::readsSuffixes(QStringView body, qsizetype at)
{
    if (at == body.size())
        return true;
    // A short match that leads nowhere gives way to a longer one: in "ing", "in" leaves "g", then
    // "ing" fits.
    for (qsizetype length = 2; length <= 4 && at + length <= body.size(); ++length) {
        if (suffixes().contains(body.sliced(at, length).toString()) &&
            readsSuffixes(body, at + length))
            return true;
    }
    return false;
}
