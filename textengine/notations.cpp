#include "notations.h"

#include "letters.h"
#include "wordguards.h"
#include "xsystem.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The converted text as it grows; see xsystem.cpp.
using Output = std::u16string;

QString asQString(const Output &out)
{
    return QString(reinterpret_cast<const QChar *>(out.data()), qsizetype(out.size()));
}

struct NamedNotation
{
    const char16_t *name;
    Notation notation;
};

constexpr std::array<NamedNotation, 6> notationNames{{
    {u"x", Notation::XSystem},
    {u"h", Notation::HSystem},
    {u"caret", Notation::Caret},
    {u"caret-before", Notation::CaretBefore},
    {u"latex", Notation::Latex},
    {u"html", Notation::Html},
}};

// The signs a reader reads: each notation's, or all at once.
enum Sign : unsigned {
    CaretAfterSign = 1,
    CaretBeforeSign = 2,
    LatexSign = 4,
    HtmlSign = 8,
    BrokenUtf8Sign = 16,
    CaretsBeforeFirst = 32, // a caret between base letters goes with the one after it
    MarkSign = 64,          // combining marks and ǔ, which every notation reads
};
constexpr unsigned caretSigns = CaretAfterSign | CaretBeforeSign;

unsigned signsOf(Notation notation)
{
    switch (notation) {
    case Notation::Caret:
        return CaretAfterSign | MarkSign;
    case Notation::CaretBefore:
        return CaretBeforeSign | MarkSign;
    case Notation::Latex:
        return LatexSign | MarkSign;
    case Notation::Html:
        return HtmlSign | MarkSign;
    case Notation::XSystem:
    case Notation::HSystem:
        break;
    }
    return 0;
}

bool isBaseLetter(QChar c)
{
    return hattedLetter(c) != 0;
}

char16_t baseOf(char16_t letter)
{
    for (const EsperantoLetter &each : esperantoLetters) {
        if (each.small == letter)
            return each.base;
        if (each.capital == letter)
            return each.capitalBase();
    }
    return 0;
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouAEIOU").contains(c);
}

// "^N^P" in "(s^N^P)": carets before two capitals, one no base letter,
// write keys with Ctrl, as terminals and editors do; no letter is read in
// such a word.
bool holdsControlKeys(QStringView word)
{
    const auto isCapital = [](QChar c) { return c.unicode() < 128 && c.isUpper(); };
    for (qsizetype at = word.indexOf(u"^"); at >= 0 && at + 3 < word.size();
         at = word.indexOf(u'^', at + 1)) {
        const QChar first = word[at + 1];
        const QChar second = word[at + 3];
        if (isCapital(first) && word[at + 2] == u'^' && isCapital(second) &&
            !(isBaseLetter(first) && isBaseLetter(second)))
            return true;
    }
    return false;
}

// After a caret, what makes it an exponent, as in "c^2" or "u^{n}".
bool isExponent(QChar c)
{
    return c.isDigit() || c == u'(' || c == u'{';
}

qsizetype caretRunAt(QStringView word, qsizetype at)
{
    qsizetype end = at;
    while (end < word.size() && word[end] == u'^')
        ++end;
    return end - at;
}

// A word whose only letter stands with a caret before it is no Esperanto
// word: "^C" at a prompt, for Ctrl+C.
bool hasOneLetter(QStringView word)
{
    int letters = 0;
    for (const QChar c : word)
        letters += c.isLetter();
    return letters == 1;
}

// The named entities of the twelve letters: &ccirc; ... &ubreve; &Ubreve;.
QString entityName(char16_t letter)
{
    const char16_t base = baseOf(letter);
    return QChar(base) + QString::fromLatin1(QChar(base).toLower() == u'u' ? "breve" : "circ");
}

char16_t letterOfEntityName(QStringView name)
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        for (const char16_t form : {letter.small, letter.capital}) {
            if (name == entityName(form))
                return form;
        }
    }
    return 0;
}

char16_t letterOfCode(uint code)
{
    return code < 0x10000 && isHattedLetter(QChar(char16_t(code))) ? char16_t(code) : 0;
}

// Where a word ends: at white space, but for a LaTeX accent that a space
// parts from its letter ("\^ c", "\u u") where `joinsLatex`.
qsizetype wordEnd(QStringView text, qsizetype at, bool joinsLatex)
{
    const qsizetype size = text.size();
    while (true) {
        while (at < size && !text[at].isSpace())
            ++at;
        const bool accentBefore =
            at >= 2 && text[at - 2] == u'\\' && (text[at - 1] == u'^' || text[at - 1] == u'u');
        if (!joinsLatex || !accentBefore || at + 1 >= size || text[at] != u' ' ||
            text[at + 1].isSpace())
            return at;
        ++at;
    }
}

// One word's conversion as a reader or a writer makes it, a piece at a
// time, and a place in the word moved along with it.
class WordOutput
{
public:
    WordOutput(QStringView word, Output &out) : m_word(word), m_out(out), m_start(out.size()) { }

    // Follows `offset`, a place in the word (none if null).
    void follow(const qsizetype *offset)
    {
        m_offset = offset ? *offset : -1;
        m_moved = 0;
    }

    // Where the place followed is in what was written.
    qsizetype moved() const { return m_offset >= m_word.size() ? written() : m_moved; }

    // What the `length` characters at `at` became; a place inside them goes
    // after it.
    qsizetype put(qsizetype at, qsizetype length, QStringView text)
    {
        if (m_offset == at)
            m_moved = written();
        m_out.append(text.utf16(), size_t(text.size()));
        if (m_offset > at && m_offset < at + length)
            m_moved = written();
        return length;
    }

    qsizetype put(qsizetype at, qsizetype length, QChar c)
    {
        return put(at, length, QStringView(&c, 1));
    }

    // Characters that stay: a place among them keeps its place.
    qsizetype asItIs(qsizetype at, qsizetype length)
    {
        if (m_offset >= at && m_offset < at + length)
            m_moved = written() + (m_offset - at);
        m_out.append(m_word.sliced(at, length).utf16(), size_t(length));
        return length;
    }

    // What was written of the word so far.
    QStringView soFar() const { return QStringView(m_out).sliced(qsizetype(m_start)); }

    // Takes back what was written, to write the word anew.
    void restart()
    {
        m_out.resize(m_start);
        m_moved = 0;
    }

private:
    qsizetype written() const { return qsizetype(m_out.size() - m_start); }

    const QStringView m_word;
    Output &m_out;
    const size_t m_start;
    qsizetype m_offset = -1;
    qsizetype m_moved = 0;
};

// Reads one word's signs into letters, and moves a place in it with them.
class SignReader
{
public:
    SignReader(QStringView word, unsigned signs, const BrokenUtf8 &broken, Output &out)
        : m_word(word), m_signs(holdsControlKeys(word) ? signs & ~caretSigns : signs),
          m_broken(broken), m_output(word, out)
    { }

    // `offset`, if given, is a place in the word, moved to its place in the output.
    void read(qsizetype *offset)
    {
        m_output.follow(offset);
        for (qsizetype i = 0; i < m_word.size();)
            i += readAt(i);
        if (offset)
            *offset = m_output.moved();
    }

private:
    qsizetype readAt(qsizetype at)
    {
        const QChar c = m_word[at];
        qsizetype length = 1;
        if (const char16_t letter = (m_signs & MarkSign) ? mendedLetterAt(m_word, at, length) : 0)
            return m_output.put(at, length, QChar(letter));
        if ((m_signs & CaretAfterSign) && isBaseLetter(c) && caretRunAt(m_word, at + 1) &&
            !readsAsCaretBefore(at + 1))
            return readCaretAfter(at);
        if ((m_signs & CaretBeforeSign) && c == u'^')
            return readCaretBefore(at);
        if ((m_signs & LatexSign) && c == u'\\')
            return readLatex(at);
        if ((m_signs & HtmlSign) && c == u'&')
            return readEntity(at);
        if ((m_signs & BrokenUtf8Sign) && brokenLetterAt(m_word, at) && m_broken.mends(mended()))
            return m_output.put(at, 2, QChar(brokenLetterAt(m_word, at)));
        return m_output.asItIs(at, 1);
    }

    // "c^": as the x-system's x's, an odd run of carets makes the letter
    // and the rest are carets meant as carets, written twice.
    qsizetype readCaretAfter(qsizetype at)
    {
        const qsizetype run = caretRunAt(m_word, at + 1);
        const qsizetype after = at + 1 + run;
        if (after < m_word.size() && isExponent(m_word[after]))
            return m_output.asItIs(at, 1 + run);
        const QChar c = m_word[at];
        if (run % 2 && !mayBeBreve(at, at))
            return m_output.asItIs(at, 1);
        const QString read = (run % 2 ? QChar(hattedLetter(c)) : c) + QString(run / 2, u'^');
        return m_output.put(at, 1 + run, read);
    }

    // Read with both carets, as a text in no notation known is, ŭ follows a
    // vowel, or begins a name before one ("Ŭakajama"): a caret beside a u
    // elsewhere is code's or markup's ("[:^upper:]", "^{unu^}").
    bool mayBeBreve(qsizetype letterAt, qsizetype before) const
    {
        const QChar letter = m_word[letterAt];
        if ((m_signs & caretSigns) != caretSigns || (letter != u'u' && letter != u'U'))
            return true;
        // Past signs inside the word, as in a menu's "(a)ŭtomate".
        while (before > 0 && !m_word[before - 1].isLetter())
            --before;
        if (before > 0)
            return isVowel(m_word[before - 1]);
        const qsizetype next = letterAt + caretRunAt(m_word, letterAt + 1) + 1;
        return next < m_word.size() && isVowel(m_word[next]);
    }

    // Read with both carets, a caret between two base letters ("tu^splato")
    // goes with the letter after it where the text writes carets before;
    // but first, ŭ follows a vowel in a word, and not a consonant: "C^u" is
    // Ĉu, "tu^s" tuŝ.
    bool readsAsCaretBefore(qsizetype carets) const
    {
        const qsizetype letterAt = carets + caretRunAt(m_word, carets);
        if (!(m_signs & CaretBeforeSign) || letterAt == m_word.size() ||
            !isBaseLetter(m_word[letterAt]) || hasOneLetter(m_word))
            return false;
        const auto isU = [](QChar c) { return c == u'u' || c == u'U'; };
        if (isU(m_word[letterAt]))
            return false;
        const QChar before = m_word[carets - 1];
        if (isU(before) && (carets < 2 || !isVowel(m_word[carets - 2])))
            return true;
        return m_signs & CaretsBeforeFirst;
    }

    qsizetype readCaretBefore(qsizetype at)
    {
        const qsizetype run = caretRunAt(m_word, at);
        const qsizetype letterAt = at + run;
        if (letterAt == m_word.size() || !isBaseLetter(m_word[letterAt]) || hasOneLetter(m_word) ||
            (run % 2 && !mayBeBreve(letterAt, at)))
            return m_output.asItIs(at, run);
        const QChar c = m_word[letterAt];
        const QString read = QString(run / 2, u'^') + (run % 2 ? QChar(hattedLetter(c)) : c);
        return m_output.put(at, run + 1, read);
    }

    bool startsAt(qsizetype at, QStringView text) const
    {
        return m_word.sliced(at).startsWith(text);
    }

    // \^c \^{c} \^ c \^\j \^{\j}, and \u{u} \u u.
    qsizetype readLatex(qsizetype at)
    {
        if (at + 2 >= m_word.size())
            return m_output.asItIs(at, 1);
        qsizetype arg = at + 2;
        const QStringView word = m_word;
        const auto letterAt = [&](qsizetype i) { return i < word.size() ? word[i] : QChar(); };
        if (word[at + 1] == u'^') {
            if (letterAt(arg) == u' ')
                ++arg;
            if (startsAt(arg, u"{\\j}"))
                return m_output.put(at, arg + 4 - at, QChar(u'\u0135'));
            if (startsAt(arg, u"\\j") && !letterAt(arg + 2).isLetter())
                return m_output.put(at, arg + 2 - at, QChar(u'\u0135'));
            const bool braced = letterAt(arg) == u'{';
            const QChar base = letterAt(arg + braced);
            if (takesCircumflex(base) && base.unicode() < 128 &&
                (!braced || letterAt(arg + 2) == u'}'))
                return m_output.put(at, arg + 1 + 2 * braced - at, QChar(hattedLetter(base)));
        } else if (word[at + 1] == u'u') {
            const QChar open = letterAt(arg);
            const QChar base = letterAt(arg + 1);
            const bool isU = base == u'u' || base == u'U';
            if (isU && open == u' ')
                return m_output.put(at, 4, QChar(hattedLetter(base)));
            if (isU && open == u'{' && letterAt(arg + 2) == u'}')
                return m_output.put(at, 5, QChar(hattedLetter(base)));
        }
        return m_output.asItIs(at, 1);
    }

    // &#265; &#x109; &ccirc;
    qsizetype readEntity(qsizetype at)
    {
        const qsizetype semicolon = m_word.indexOf(u';', at + 1);
        constexpr qsizetype longest = 10; // "&#x0000109"
        if (semicolon < 0 || semicolon - at > longest)
            return m_output.asItIs(at, 1);
        const QStringView name = m_word.sliced(at + 1, semicolon - at - 1);
        char16_t letter = 0;
        if (name.startsWith(u'#')) {
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const QStringView digits = name.sliced(hex ? 2 : 1);
            const QStringView allowed = hex ? u"0123456789abcdefABCDEF" : u"0123456789";
            bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [&](QChar d) {
                return allowed.contains(d);
            });
            const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
            letter = ok ? letterOfCode(code) : 0;
        } else {
            letter = letterOfEntityName(name);
        }
        if (!letter)
            return m_output.asItIs(at, 1);
        return m_output.put(at, semicolon + 1 - at, QChar(letter));
    }

    // The word with its broken letters mended, without its punctuation, for
    // asking whether it is a word.
    QString mended() const
    {
        QString word;
        for (qsizetype i = 0; i < m_word.size(); ++i) {
            if (const char16_t letter = brokenLetterAt(m_word, i)) {
                word += QChar(letter);
                ++i;
            } else if (m_word[i].isLetter() || !word.isEmpty()) {
                word += m_word[i];
            }
        }
        while (!word.isEmpty() && !word.back().isLetter())
            word.chop(1);
        return word;
    }

    const QStringView m_word;
    const unsigned m_signs;
    const BrokenUtf8 &m_broken;
    WordOutput m_output;
};

// Writes one word of letters in a notation, and moves a place in it.
class SignWriter
{
public:
    SignWriter(QStringView word, Notation notation, Output &out)
        : m_word(word), m_notation(notation), m_output(word, out)
    { }

    void write(qsizetype *offset)
    {
        m_output.follow(offset);
        const bool carets = m_notation == Notation::Caret || m_notation == Notation::CaretBefore;
        const bool asItIs = (m_notation == Notation::CaretBefore && hasOneLetter(m_word)) ||
            (carets && holdsControlKeys(m_word));
        for (qsizetype i = 0; i < m_word.size();)
            i += asItIs ? m_output.asItIs(i, m_word.size() - i) : writeAt(i);
        if (writtenIsNotRead(carets, asItIs)) {
            m_output.restart();
            m_keepLetters = true;
            for (qsizetype i = 0; i < m_word.size();)
                i += writeAt(i);
        }
        if (offset)
            *offset = m_output.moved();
    }

private:
    // Written, its letters would make keys with Ctrl ("Ŭ^N" as "^U^N"),
    // which are not read, or in LaTeX a drive's path ("c:Ŭ" as "c:\u{U}"),
    // which is left as it is: then the letters stay letters.
    bool writtenIsNotRead(bool carets, bool asItIs) const
    {
        const QStringView written = m_output.soFar();
        if (carets)
            return !asItIs && holdsControlKeys(written);
        return m_notation == Notation::Latex && written.contains(u'\\') &&
            isLeftAloneByNotations(written);
    }

    qsizetype writeAt(qsizetype at)
    {
        const QChar c = m_word[at];
        qsizetype length = 1;
        char16_t letter = mendedLetterAt(m_word, at, length);
        if (!letter && isHattedLetter(c))
            letter = c.unicode();
        if (letter && m_keepLetters)
            return m_output.asItIs(at, length);
        if (m_notation == Notation::Caret && (letter || isBaseLetter(c)))
            return writeCaretAfter(at, letter ? length : 1, letter);
        if (m_notation == Notation::CaretBefore && c == u'^')
            return writeCaretsBefore(at);
        if (!letter)
            return m_output.asItIs(at, 1);
        return m_output.put(at, length, written(letter, at, length));
    }

    // A letter, or a base letter with carets after it that would read as one.
    qsizetype writeCaretAfter(qsizetype at, qsizetype length, char16_t letter)
    {
        const qsizetype run = caretRunAt(m_word, at + length);
        const qsizetype after = at + length + run;
        if (after < m_word.size() && isExponent(m_word[after]))
            return m_output.asItIs(at, length + run);
        if (!letter && run == 0)
            return m_output.asItIs(at, 1);
        const QChar base = letter ? QChar(baseOf(letter)) : m_word[at];
        return m_output.put(at, length + run, base + QString(2 * run + (letter ? 1 : 0), u'^'));
    }

    // Carets before a letter or a base letter, which would read with it.
    qsizetype writeCaretsBefore(qsizetype at)
    {
        const qsizetype run = caretRunAt(m_word, at);
        const qsizetype next = at + run;
        qsizetype length = 1;
        const bool beforeLetter = next < m_word.size() &&
            (isBaseLetter(m_word[next]) ||
             (!m_keepLetters &&
              (isHattedLetter(m_word[next]) || mendedLetterAt(m_word, next, length))));
        return m_output.put(at, run, QString(beforeLetter ? 2 * run : run, u'^'));
    }

    QString written(char16_t letter, qsizetype at, qsizetype length) const
    {
        const QChar base(baseOf(letter));
        const bool u = base.toLower() == u'u';
        switch (m_notation) {
        case Notation::CaretBefore:
            return u'^' + QString(base);
        case Notation::Latex:
            return u ? u"\\u{"_qs + base + u'}' : u"\\^"_qs + base;
        case Notation::Html:
            return u"&#"_qs + QString::number(letter) + u';';
        case Notation::HSystem:
            if (u)
                return QString(base);
            return base + QString(base.isUpper() && amongCapitals(at, length) ? u'H' : u'h');
        case Notation::Caret:   // written by writeCaretAfter
        case Notation::XSystem: // written by toXSystem
            break;
        }
        return QString(QChar(letter));
    }

    // Ĉ among capitals is "CH", as "ĈIUJ" is "CHIUJ"; else "Ch".
    bool amongCapitals(qsizetype at, qsizetype length) const
    {
        const auto capitalAt = [&](qsizetype i) {
            return i >= 0 && i < m_word.size() && m_word[i].isUpper();
        };
        return capitalAt(at - 1) || capitalAt(at + length);
    }

    const QStringView m_word;
    const Notation m_notation;
    WordOutput m_output;
    bool m_keepLetters = false;
};

// Converts a text word by word, white space as it is, and moves `position`
// with it: `convertWord` appends a word's conversion and moves a place in
// it.
template<typename ConvertWord>
QString convertWords(const QString &text, bool joinsLatex, qsizetype *position,
                     ConvertWord convertWord)
{
    Output result;
    result.reserve(size_t(text.size()));
    const QStringView all(text);
    const qsizetype size = all.size();
    const qsizetype place = position ? *position : -1;
    for (qsizetype i = 0; i < size;) {
        const qsizetype spaceStart = i;
        while (i < size && all[i].isSpace())
            ++i;
        if (place >= spaceStart && place < i)
            *position = qsizetype(result.size()) + (place - spaceStart);
        result.append(all.sliced(spaceStart, i - spaceStart).utf16(), size_t(i - spaceStart));
        const qsizetype wordStart = i;
        i = wordEnd(all, i, joinsLatex);
        const QStringView word = all.sliced(wordStart, i - wordStart);
        qsizetype offset = place - wordStart;
        const bool inWord = place >= wordStart && place < i;
        const qsizetype before = qsizetype(result.size());
        convertWord(word, result, inWord ? &offset : nullptr);
        if (inWord)
            *position = before + offset;
    }
    if (place >= size)
        *position = qsizetype(result.size());
    return asQString(result);
}

// Whether a word holds anything that the signs' reader reads: a caret, a
// backslash, an ampersand, a combining mark or ǔ, or the first character of
// a pair of broken UTF-8.
bool holdsSigns(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        switch (c.unicode()) {
        case u'^':
        case u'\\':
        case u'&':
        case 0x0302:
        case 0x0306:
        case 0x030C:
        case 0x01D3:
        case 0x01D4:
        case 0x00C4:
        case 0x00C5:
            return true;
        default:
            return false;
        }
    });
}

void append(Output &out, QStringView word)
{
    out.append(word.utf16(), size_t(word.size()));
}

QString readSigns(const QString &text, unsigned signs, qsizetype *position)
{
    return convertWords(text, signs & LatexSign, position,
                        [&](QStringView word, Output &out, qsizetype *offset) {
                            if (isLeftAloneByNotations(word))
                                append(out, word);
                            else
                                SignReader(word, signs, {}, out).read(offset);
                        });
}

} // namespace

QString notationName(Notation notation)
{
    for (const NamedNotation &named : notationNames) {
        if (named.notation == notation)
            return QString::fromUtf16(named.name);
    }
    return {};
}

std::optional<Notation> notationNamed(QStringView name)
{
    for (const NamedNotation &named : notationNames) {
        if (name == QStringView(named.name))
            return named.notation;
    }
    return std::nullopt;
}

QString toNotation(const QString &text, Notation notation, qsizetype *position)
{
    if (notation == Notation::XSystem)
        return toXSystem(text, position);
    return convertWords(text, false, position,
                        [&](QStringView word, Output &out, qsizetype *offset) {
                            if (isLeftAloneByNotations(word))
                                append(out, word);
                            else
                                SignWriter(word, notation, out).write(offset);
                        });
}

QString fromNotation(const QString &text, Notation notation, qsizetype *position)
{
    if (notation == Notation::XSystem)
        return fromXSystem(text, position);
    return readSigns(text, signsOf(notation), position);
}

QString fromAnyNotation(const QString &text, qsizetype *position, const AnyNotationReading &reading)
{
    const unsigned all = CaretAfterSign | CaretBeforeSign | LatexSign | HtmlSign | MarkSign |
        BrokenUtf8Sign | (reading.caretsBefore ? unsigned(CaretsBeforeFirst) : 0u);
    // The other notations' signs first, then the x-system's: an x after a
    // sign's letter ("\^gX", "^gx") is the text's own, not the x-system's.
    // The x-system's words are those it leaves alone itself; the others
    // leave paths and options too. Broken UTF-8 is no notation: it is
    // mended in every word, an address or an option too.
    return convertWords(
        text, true, position, [&](QStringView word, Output &out, qsizetype *offset) {
            const bool leftAlone = isLeftAlone(word);
            if (!holdsSigns(word)) // most words of the x-system: no other sign to read
                return leftAlone ? append(out, word) : appendFromXSystem(word, out, offset);
            const bool leftAloneHere = leftAlone || isLeftAloneByNotations(word);
            Output signsRead;
            SignReader(word, leftAloneHere ? unsigned(BrokenUtf8Sign) : all, reading.broken,
                       signsRead)
                .read(offset);
            const QString read = asQString(signsRead);
            if (leftAlone)
                append(out, read);
            else
                appendFromXSystem(read, out, offset);
        });
}
