#include "sentencecontext.h"

#include "endings.h"
#include "textwords.h"

#include <QSet>

#include <array>

namespace {

// A text area hands its lines over with U+2029 between them, a file with
// line feeds.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// English words that are no Esperanto word, nor one typed without hats.
const QSet<QStringView> &englishOnlyWords()
{
    static const QSet<QStringView> words{
        u"the",   u"and",   u"of",     u"to",    u"is",    u"are",     u"was",     u"were",
        u"be",    u"been",  u"which",  u"what",  u"who",   u"should",  u"would",   u"could",
        u"will",  u"shall", u"this",   u"that",  u"these", u"those",   u"with",    u"from",
        u"have",  u"has",   u"had",    u"you",   u"your",  u"it",      u"its",     u"they",
        u"them",  u"their", u"we",     u"our",   u"he",    u"she",     u"his",     u"her",
        u"him",   u"not",   u"or",     u"but",   u"if",    u"then",    u"than",    u"when",
        u"where", u"how",   u"why",    u"there", u"here",  u"can",     u"cannot",  u"must",
        u"does",  u"did",   u"an",     u"at",    u"by",    u"on",      u"in",      u"into",
        u"about", u"any",   u"some",   u"my",    u"me",    u"us",      u"also",    u"only",
        u"just",  u"out",   u"very",   u"all",   u"each",  u"other",   u"such",    u"because",
        u"while", u"after", u"before", u"over",  u"under", u"between", u"without", u"please",
        u"may",   u"yes",
    };
    return words;
}

// Asked of every word of a text: looked up in small letters without a copy
// of the word made first.
bool isEnglishOnlyWord(QStringView word)
{
    constexpr qsizetype longestEnglishWord = 7; // "because", "between"
    if (word.size() > longestEnglishWord)
        return false;
    std::array<char16_t, longestEnglishWord> small{};
    for (qsizetype i = 0; i < word.size(); ++i)
        small[size_t(i)] = word[i].toLower().unicode();
    return englishOnlyWords().contains(QStringView(small.data(), word.size()));
}

// The next word after `from`, and where it ends; none past a mark that
// ends a clause.
QStringView nextWordInClause(QStringView text, qsizetype &from)
{
    qsizetype i = from;
    while (i < text.size() && !isWordLetter(text[i])) {
        if (QStringView(u".,;:!?()").contains(text[i]) || isLineBreak(text[i]))
            return {};
        ++i;
    }
    const qsizetype start = i;
    while (i < text.size() && isWordLetter(text[i]))
        ++i;
    from = i;
    return text.sliced(start, i - start);
}

bool endsWithAny(const QString &word, std::initializer_list<QStringView> endings)
{
    for (const QStringView ending : endings) {
        // The word must be longer than the ending: "as" alone is no verb, "on" alone no
        // accusative.
        if (word.size() > ending.size() && word.endsWith(ending))
            return true;
    }
    return false;
}

// Words that stand between a subject and its verb: "si ne povos".
bool isAdverbBeforeVerb(const QString &word)
{
    // plain takes hats off but leaves the h-system's h, so "ciam" and "chiam" both need an entry.
    static const QSet<QString> words{u"ne"_qs,    u"jam"_qs,  u"ankau"_qs, u"ankorau"_qs,
                                     u"tre"_qs,   u"nun"_qs,  u"ofte"_qs,  u"ciam"_qs,
                                     u"chiam"_qs, u"eble"_qs, u"certe"_qs, u"tamen"_qs,
                                     u"ja"_qs,    u"nur"_qs,  u"baldau"_qs};
    return words.contains(word);
}

bool isPreposition(const QString &word)
{
    static const QSet<QString> words{
        u"al"_qs,     u"de"_qs,      u"da"_qs,     u"en"_qs,    u"el"_qs,       u"kun"_qs,
        u"sen"_qs,    u"pri"_qs,     u"per"_qs,    u"por"_qs,   u"pro"_qs,      u"sur"_qs,
        u"sub"_qs,    u"super"_qs,   u"inter"_qs,  u"antau"_qs, u"post"_qs,     u"gis"_qs,
        u"ghis"_qs,   u"ce"_qs,      u"che"_qs,    u"tra"_qs,   u"trans"_qs,    u"kontrau"_qs,
        u"lau"_qs,    u"preter"_qs,  u"ekster"_qs, u"krom"_qs,  u"anstatau"_qs, u"apud"_qs,
        u"cirkau"_qs, u"chirkau"_qs,
    };
    return words.contains(word);
}

// Prepositions and conjunctions end the search for an object: "en la
// tekston" is a direction, "ke la dosieron" another clause's.
bool startsAnotherPhrase(const QString &word)
{
    static const QSet<QString> conjunctions{
        u"kiel"_qs, u"ol"_qs, u"ke"_qs,   u"kaj"_qs, u"au"_qs,
        u"sed"_qs,  u"se"_qs, u"kiam"_qs, u"kiu"_qs,
    };
    return isPreposition(word) || conjunctions.contains(word);
}

// An accusative: "-on", "-ojn", "-an", "-ajn", "-un" and "-ujn" of the
// correlatives, and the pronouns ("gin", "lin", "ilin").
bool isAccusative(const QString &word)
{
    static const QSet<QString> pronouns{u"min"_qs,  u"vin"_qs,  u"lin"_qs, u"sin"_qs,  u"gin"_qs,
                                        u"ghin"_qs, u"shin"_qs, u"nin"_qs, u"ilin"_qs, u"onin"_qs};
    return pronouns.contains(word) ||
        endsWithAny(word, {u"on", u"ojn", u"an", u"ajn", u"un", u"ujn"});
}

// Small letters, hats taken off: the typed text has none, but a writer's
// may.
QString plain(QStringView word)
{
    QString small = word.toString().toLower();
    // The two strings pair by position, ĉ with c up to ŭ with u, so they must keep the same order
    // and length.
    static const QStringView hatted = u"ĉĝĥĵŝŭ";
    static const QStringView bare = u"cghjsu";
    for (QChar &c : small) {
        const qsizetype at = hatted.indexOf(c);
        if (at >= 0)
            c = bare[at];
    }
    return small;
}

} // namespace

qsizetype sentenceEnd(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineBreak(c) || (i - from >= longestSentence && c.isSpace()))
            return i + 1;
        if (i - from >= longestUnbrokenSentence && !c.isLowSurrogate())
            return i;
        if ((c == u'.' || c == u'!' || c == u'?') && i + 1 < text.size() && text[i + 1].isSpace())
            return i + 1;
    }
    return text.size();
}

qsizetype lastSentenceEnd(QStringView text)
{
    // A line break ends a sentence wherever the count began: it may begin
    // after the last one, and not read a megabyte of lines sentence by
    // sentence.
    qsizetype from = 0;
    for (qsizetype i = text.size() - 2; i >= 0; --i) {
        if (isLineBreak(text[i])) {
            from = i + 1;
            break;
        }
    }
    qsizetype ended = from;
    for (qsizetype next = sentenceEnd(text, from); next < text.size();
         next = sentenceEnd(text, next))
        ended = next;
    return ended;
}

bool endsHard(QStringView text, qsizetype end)
{
    if (end <= 0 || end >= text.size())
        return false;
    const QChar last = text[end - 1];
    return isLineBreak(last) || (QStringView(u".!?").contains(last) && text[end].isSpace());
}

void EnglishCount::add(QStringView word)
{
    ++m_words;
    m_english += word == u"I" || isEnglishOnlyWord(word);
}

bool readsAsEnglish(QStringView sentence)
{
    EnglishCount count;
    forEachTextWord(sentence, [&](qsizetype start, qsizetype length) {
        count.add(sentence.sliced(start, length));
    });
    return count.readsAsEnglish();
}

bool verbFollows(QStringView text, qsizetype wordEnd)
{
    qsizetype at = wordEnd;
    for (QString next = plain(nextWordInClause(text, at)); !next.isEmpty();
         next = plain(nextWordInClause(text, at))) {
        if (isAdverbBeforeVerb(next))
            continue;
        return hasFiniteVerbEnding(next, 2);
    }
    return false;
}

bool objectFollows(QStringView text, qsizetype wordEnd)
{
    qsizetype at = wordEnd;
    constexpr int wordsLookedAt = 3;
    for (int i = 0; i < wordsLookedAt; ++i) {
        const QString next = plain(nextWordInClause(text, at));
        // Tested before the accusative: "en la tekston" gives false at "en", and "tekston" is not
        // reached. Articles and adverbs use up the three words too.
        if (next.isEmpty() || startsAnotherPhrase(next))
            return false;
        if (isAccusative(next))
            return true;
    }
    return false;
}

namespace {

// The word that ends before `to` in the same clause, or none; `to` moves to
// its start.
QStringView previousWordInClause(QStringView text, qsizetype &to)
{
    qsizetype i = to;
    while (i > 0 && !isWordLetter(text[i - 1])) {
        if (QStringView(u".,;:!?()").contains(text[i - 1]) || isLineBreak(text[i - 1]))
            return {};
        --i;
    }
    const qsizetype end = i;
    while (i > 0 && isWordLetter(text[i - 1]))
        --i;
    to = i;
    return text.sliced(i, end - i);
}

// Only pronouns: a noun in the accusative before a verb is as often a
// preposition's ("en la domon") as the verb's object.
bool isAccusativePronoun(const QString &word)
{
    static const QSet<QString> pronouns{
        u"min"_qs,  u"vin"_qs,  u"lin"_qs,   u"sin"_qs,  u"gin"_qs,  u"ghin"_qs,
        u"shin"_qs, u"nin"_qs,  u"ilin"_qs,  u"onin"_qs, u"kiun"_qs, u"kiujn"_qs,
        u"kion"_qs, u"tiun"_qs, u"tiujn"_qs, u"tion"_qs, u"cion"_qs, u"chion"_qs,
    };
    return pronouns.contains(word);
}

} // namespace

bool objectBefore(QStringView text, qsizetype wordStart)
{
    qsizetype at = wordStart;
    constexpr int wordsLookedAt = 3;
    for (int i = 0; i < wordsLookedAt; ++i) {
        const QString before = plain(previousWordInClause(text, at));
        if (before.isEmpty())
            return false;
        if (isAccusativePronoun(before))
            return true;
        if (startsAnotherPhrase(before))
            return false;
    }
    return false;
}

bool prepositionBefore(QStringView text, qsizetype wordStart)
{
    qsizetype at = wordStart;
    return isPreposition(plain(previousWordInClause(text, at)));
}

bool differsByIgAlone(const QString &a, const QString &b)
{
    if (a.size() != b.size() || a == b)
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        const QString pair = QString(a[i]).toLower() + QString(b[i]).toLower();
        // The test for 0 comes first, as no letter stands before it. "vidigas" and "vidiĝas" part
        // at index 4, after the i at index 3, and the pair "gĝ" passes. Several places may differ
        // in this way.
        if (i == 0 || a[i - 1].toLower() != u'i' || (pair != u"gĝ" && pair != u"ĝg"))
            return false;
    }
    return true;
}

bool hasIgWhereOtherHasIj(const QString &reading, const QString &other)
{
    if (!differsByIgAlone(reading, other))
        return false;
    for (qsizetype i = 0; i < reading.size(); ++i) {
        // The first place that differs decides; differsByIgAlone has made sure that one word has g
        // there and the other ĝ.
        if (reading[i] != other[i])
            return reading[i].toLower() == u'g';
    }
    return false;
}
