#include "xsystem.h"

#include "letters.h"
#include "wordguards.h"

#include <QStringView>

#include <array>
#include <string>

namespace {

constexpr char16_t combiningCircumflex = 0x0302;
constexpr char16_t combiningBreve = 0x0306;
constexpr char16_t combiningCaron = 0x030C;
constexpr char16_t smallUWithCaron = 0x01D4;
constexpr char16_t capitalUWithCaron = 0x01D3;

// The converted text as it grows. Appending to a std::u16string is inline,
// which matters for a conversion that appends every character of a long
// text; QString's appends are calls into Qt.
using Output = std::u16string;

void append(Output &out, QChar c)
{
    out.push_back(c.unicode());
}

void append(Output &out, QStringView text)
{
    out.append(text.utf16(), size_t(text.size()));
}

QString asQString(const Output &out)
{
    // As it stands: QString::fromUtf16 would take a leading U+FEFF for a
    // byte-order mark and drop it.
    return QString(reinterpret_cast<const QChar *>(out.data()), qsizetype(out.size()));
}

// The letter table turned into two lookups that cost one look a character:
// base letter (ASCII) to letter, and letter (all six lie in U+0100..U+017F)
// to base letter.
constexpr char16_t firstLetterCode = 0x0100;
struct Lookup
{
    std::array<char16_t, 128> letterOfBase{};
    std::array<char16_t, 128> baseOfLetter{};
};

constexpr Lookup makeLookup()
{
    Lookup lookup;
    for (const EsperantoLetter &letter : esperantoLetters) {
        lookup.letterOfBase[letter.base] = letter.small;
        lookup.letterOfBase[letter.capitalBase()] = letter.capital;
        lookup.baseOfLetter[letter.small - firstLetterCode] = letter.base;
        lookup.baseOfLetter[letter.capital - firstLetterCode] = letter.capitalBase();
    }
    return lookup;
}
constexpr Lookup lookup = makeLookup();

// The letter that a base letter (c g h j s u, either case) makes, or 0.
char16_t letterOfBase(char16_t c)
{
    return c < lookup.letterOfBase.size() ? lookup.letterOfBase[c] : 0;
}

// The base letter of one of the six letters, or 0.
char16_t baseOfLetter(char16_t c)
{
    const unsigned index = unsigned(c) - firstLetterCode;
    return index < lookup.baseOfLetter.size() ? lookup.baseOfLetter[index] : 0;
}

bool isX(char16_t c)
{
    return c == u'x' || c == u'X';
}

bool isU(char16_t c)
{
    return c == u'u' || c == u'U';
}

// The combining mark that follows a base letter where a tool has written
// its letter decomposed: the breve on u, else the circumflex; and the caron
// that some write for ŭ.
bool isMarkOf(char16_t base, char16_t mark)
{
    if (isU(base))
        return mark == combiningBreve || mark == combiningCaron;
    return mark == combiningCircumflex;
}

bool isVowel(QChar c)
{
    const QChar base = c.decompositionTag() == QChar::Canonical ? c.decomposition().front() : c;
    switch (base.toLower().unicode()) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
        return true;
    default:
        return false;
    }
}

// After a consonant letter ux is English (Linux, flux, deluxe), not ŭ.
bool isConsonantLetter(QChar c)
{
    return c.isLetter() && !isVowel(c);
}

// The run of x's (x or X) that starts at `at`.
QStringView xRunAt(QStringView word, qsizetype at)
{
    qsizetype end = at;
    while (end < word.size() && isX(word[end].unicode()))
        ++end;
    return word.sliced(at, end - at);
}

// The Esperanto letter that starts at `at` as any tool may write it:
// precomposed, a base letter with its combining mark, or u with a caron.
// Returns 0 where none starts, and sets `length` to the code units it takes.
char16_t letterAt(QStringView word, qsizetype at, qsizetype &length)
{
    const char16_t c = word[at].unicode();
    length = 1;
    if (baseOfLetter(c))
        return c;
    if (c == smallUWithCaron)
        return u'ŭ';
    if (c == capitalUWithCaron)
        return u'Ŭ';
    const char16_t letter = letterOfBase(c);
    if (letter && at + 1 < word.size() && isMarkOf(c, word[at + 1].unicode())) {
        length = 2;
        return letter;
    }
    return 0;
}

// An x meant as an x, after a base letter or a letter, is written twice.
void appendDoubled(QStringView literalXs, Output &out)
{
    for (const QChar x : literalXs) {
        append(out, x);
        append(out, x);
    }
}

// A base letter and the run of x's after it, read as the header describes.
// `convertible` is false for a u after a consonant letter.
void appendDecoded(char16_t base, char16_t letter, QStringView run, bool convertible, Output &out)
{
    const qsizetype count = run.size();
    qsizetype literalsFrom = 0;
    if (convertible && count % 2 == 1) {
        append(out, QChar(letter));
        literalsFrom = 1;
    } else if (convertible || count % 2 == 0) {
        append(out, QChar(base));
    } else if (count == 1) {
        append(out, QChar(base));
        append(out, run[0]);
        literalsFrom = 1;
    } else {
        append(out, QChar(letter));
        literalsFrom = 3;
    }
    for (qsizetype i = literalsFrom; i < count; i += 2)
        append(out, run[i]);
}

// Where the run of characters from `at` that a conversion copies as they are
// ends: most of any text, copied a run at a time rather than a character.
template<typename CopiedAsItIs>
qsizetype endOfCopiedRun(QStringView word, qsizetype at, CopiedAsItIs copiedAsItIs)
{
    while (at < word.size() && copiedAsItIs(word[at].unicode()))
        ++at;
    return at;
}

void appendWordFromXSystem(QStringView word, Output &out)
{
    const auto copiedAsItIs = [](char16_t c) {
        return !letterOfBase(c) && c != smallUWithCaron && c != capitalUWithCaron;
    };
    const qsizetype size = word.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t c = word[i].unicode();
        const char16_t letter = letterOfBase(c);
        if (copiedAsItIs(c)) {
            const qsizetype end = endOfCopiedRun(word, i, copiedAsItIs);
            append(out, word.sliced(i, end - i));
            i = end;
        } else if (!letter) {
            append(out, QChar(c == smallUWithCaron ? u'ŭ' : u'Ŭ'));
            ++i;
        } else if (i + 1 < size && isMarkOf(c, word[i + 1].unicode())) {
            append(out, QChar(letter));
            i += 2;
        } else {
            const QStringView run = xRunAt(word, i + 1);
            if (run.isEmpty()) {
                append(out, QChar(c));
            } else {
                const bool convertible = !(isU(c) && i > 0 && isConsonantLetter(word[i - 1]));
                appendDecoded(c, letter, run, convertible, out);
            }
            i += 1 + run.size();
        }
    }
}

bool isCapitalAt(QStringView word, qsizetype at)
{
    return at >= 0 && at < word.size() && word[at].isUpper();
}

// The letter before `at` is a capital, a letter written with a combining
// mark read as the one letter it is.
bool isCapitalBefore(QStringView word, qsizetype at)
{
    qsizetype before = at - 1;
    if (before >= 1 && isMarkOf(word[before - 1].unicode(), word[before].unicode()) &&
        letterOfBase(word[before - 1].unicode()))
        --before;
    return isCapitalAt(word, before);
}

// Where the x-system text written so far ends in a consonant letter, ux
// would be read as an English ux.
bool followsConsonant(const Output &out)
{
    return !out.empty() && isConsonantLetter(QChar(out.back()));
}

void appendWordToXSystem(QStringView word, Output &out)
{
    const auto copiedAsItIs = [](char16_t c) { return c < 128 && !letterOfBase(c); };
    const qsizetype size = word.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t c = word[i].unicode();
        if (copiedAsItIs(c)) {
            const qsizetype end = endOfCopiedRun(word, i, copiedAsItIs);
            append(out, word.sliced(i, end - i));
            i = end;
            continue;
        }
        qsizetype length = 1;
        const char16_t letter = letterAt(word, i, length);
        const char16_t base = letter ? baseOfLetter(letter) : letterOfBase(c) ? c : 0;
        if (!base) {
            append(out, QChar(c));
            ++i;
            continue;
        }
        const QStringView literalXs = xRunAt(word, i + length);
        const bool convertible = !(isU(base) && followsConsonant(out));
        append(out, QChar(base));
        if (letter) {
            const bool capital = QChar(letter).isUpper();
            const bool amongCapitals = isCapitalBefore(word, i) || isCapitalAt(word, i + length);
            const QChar x = capital && amongCapitals ? u'X' : u'x';
            append(out, x);
            if (!convertible) {
                append(out, x);
                append(out, x);
            }
            appendDoubled(literalXs, out);
        } else if (!convertible && literalXs.size() == 1) {
            append(out, literalXs[0]);
        } else {
            appendDoubled(literalXs, out);
        }
        i += length + literalXs.size();
    }
}

enum class Direction { FromXSystem, ToXSystem };

void appendConverted(Direction direction, QStringView word, Output &out)
{
    if (direction == Direction::FromXSystem)
        appendWordFromXSystem(word, out);
    else
        appendWordToXSystem(word, out);
}

void appendWord(QStringView word, Direction direction, Output &out)
{
    if (isLeftAlone(word))
        append(out, word);
    else
        appendConverted(direction, word, out);
}

// A place after a base letter and inside its run of x's goes after the run:
// what the letter becomes is known only from the whole run ("cxx" is "cx",
// "cxxx" "ĉx"), and what its first x's alone would make can be longer.
qsizetype outOfXRun(QStringView word, qsizetype offset)
{
    qsizetype runStart = offset;
    while (runStart > 0 && isX(word[runStart - 1].unicode()))
        --runStart;
    const bool inRun = runStart > 0 && letterOfBase(word[runStart - 1].unicode()) &&
        offset < word.size() && isX(word[offset].unicode());
    if (!inRun)
        return offset;
    while (offset < word.size() && isX(word[offset].unicode()))
        ++offset;
    return offset;
}

// Where a place `offset` code units into a word goes once the word is
// converted: after the conversion of what stands before it.
qsizetype movedInWord(QStringView word, qsizetype offset, Direction direction)
{
    if (offset == 0)
        return offset;
    if (direction == Direction::FromXSystem)
        offset = outOfXRun(word, offset);
    Output before;
    appendConverted(direction, word.first(offset), before);
    return qsizetype(before.size());
}

// Converts the text word by word (a word runs up to the next white space),
// leaving white space and the words above as they are, and moves `position`
// with it.
QString convertWords(const QString &text, qsizetype reserve, Direction direction,
                     qsizetype *position)
{
    Output result;
    result.reserve(size_t(reserve));
    const QStringView all(text);
    const qsizetype size = all.size();
    const qsizetype place = position ? *position : -1;
    for (qsizetype i = 0; i < size;) {
        const qsizetype spaceStart = i;
        while (i < size && all[i].isSpace())
            ++i;
        if (place >= spaceStart && place < i)
            *position = qsizetype(result.size()) + (place - spaceStart);
        append(result, all.sliced(spaceStart, i - spaceStart));
        const qsizetype wordStart = i;
        while (i < size && !all[i].isSpace())
            ++i;
        const QStringView word = all.sliced(wordStart, i - wordStart);
        if (place >= wordStart && place < i) {
            const qsizetype offset = place - wordStart;
            *position = qsizetype(result.size()) +
                (isLeftAlone(word) ? offset : movedInWord(word, offset, direction));
        }
        appendWord(word, direction, result);
    }
    if (place >= size)
        *position = qsizetype(result.size());
    return asQString(result);
}

} // namespace

void appendFromXSystem(QStringView word, std::u16string &out, qsizetype *offset)
{
    if (offset)
        *offset = movedInWord(word, *offset, Direction::FromXSystem);
    appendWordFromXSystem(word, out);
}

QString fromXSystem(const QString &text, qsizetype *position)
{
    return convertWords(text, text.size(), Direction::FromXSystem, position);
}

QString toXSystem(const QString &text, qsizetype *position)
{
    return convertWords(text, text.size() + text.size() / 8, Direction::ToXSystem, position);
}
