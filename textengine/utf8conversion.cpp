#include "utf8conversion.h"

#include "latin3.h"
#include "letters.h"
#include "sentencecontext.h"
#include "xsystem.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at `at`, 0 where it is not one (no
// overlong forms, no surrogates, nothing above U+10FFFF), or cutSequence
// where the bytes end inside what may yet be one.
constexpr qsizetype cutSequence = -1;

qsizetype sequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char lowest = 0x80;  // the second byte's range, narrowed against overlong forms,
    unsigned char highest = 0xBF; // surrogates and values above U+10FFFF
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        lowest = first == 0xE0 ? 0xA0 : 0x80;
        highest = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        lowest = first == 0xF0 ? 0x90 : 0x80;
        highest = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if (at + i == bytes.size())
            return cutSequence;
        const unsigned char next = byte(at + i);
        if (i == 1 ? next < lowest || next > highest : !isContinuation(next))
            return 0;
    }
    return length;
}

// What each byte may be, for the scans: ASCII white space, where words end;
// and the bytes after which a word may hold something to convert: x or X;
// the first byte of a combining circumflex, breve or caron (U+0302, U+0306,
// U+030C: 0xCC) and of ǔ Ǔ (0xC7); to the x-system and the other
// notations, of the twelve letters (0xC4, 0xC5); from the other notations,
// their signs ^ \ & and the first byte of Ä and Å (0xC3), which broken
// UTF-8 starts with; and to the carets, a caret. A word without any is
// copied as it is.
enum ByteKind : unsigned char {
    Space = 1,
    ConvertsFromX = 2,
    ConvertsToX = 4,
    ConvertsFromNotation = 8,
    ConvertsToNotation = 16,
};

constexpr std::array<unsigned char, 256> byteKinds()
{
    std::array<unsigned char, 256> kinds{};
    for (const unsigned char space : {0x20, 0x0A, 0x0D, 0x09, 0x0B, 0x0C})
        kinds[space] = Space;
    for (const unsigned char mark : {0xCC, 0xC7})
        kinds[mark] = ConvertsFromX | ConvertsToX | ConvertsFromNotation | ConvertsToNotation;
    for (const unsigned char x : {0x78, 0x58}) // x X
        kinds[x] = ConvertsFromX | ConvertsToX | ConvertsFromNotation;
    kinds[0xC4] = kinds[0xC5] = ConvertsToX | ConvertsToNotation;
    for (const unsigned char sign : {0x5C, 0x26, 0xC3}) // \\ &
        kinds[sign] = ConvertsFromNotation;
    kinds['^'] = ConvertsFromNotation | ConvertsToNotation;
    return kinds;
}
constexpr std::array<unsigned char, 256> kinds = byteKinds();

unsigned char kindOf(char byte)
{
    return kinds[static_cast<unsigned char>(byte)];
}

// QString::fromUtf8 drops a byte-order mark at the start; it is text here.
QString decoded(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

unsigned char convertingBytes(FileConversion conversion)
{
    const bool x = conversion.notation == Notation::XSystem;
    switch (conversion.kind) {
    case FileConversion::Kind::From:
        return x ? ConvertsFromX : ConvertsFromNotation;
    case FileConversion::Kind::To:
        return x ? ConvertsToX : ConvertsToNotation;
    case FileConversion::Kind::FromAny:
    case FileConversion::Kind::Hats:
        break;
    }
    return ConvertsFromNotation;
}

// LaTeX's "\^ c" and "\u u" are one word, a space inside.
bool joinsLatex(FileConversion conversion)
{
    return conversion.kind == FileConversion::Kind::FromAny ||
        (conversion.kind == FileConversion::Kind::From && conversion.notation == Notation::Latex);
}

QString convertedText(const QString &text, FileConversion conversion,
                      const AnyNotationReading &reading)
{
    switch (conversion.kind) {
    case FileConversion::Kind::From:
        return fromNotation(text, conversion.notation);
    case FileConversion::Kind::To:
        return toNotation(text, conversion.notation);
    case FileConversion::Kind::FromAny:
        return fromAnyNotation(text, nullptr, reading);
    case FileConversion::Kind::Hats:
        break;
    }
    return text;
}

QByteArray convertedWord(QByteArrayView word, FileConversion conversion,
                         const AnyNotationReading &reading)
{
    return convertedText(decoded(word), conversion, reading).toUtf8();
}

// Where a run without white space that is too long to be a word may be cut
// without changing how either side converts: between two characters
// neither of which looks at the other. After the cut no x (the run after a
// base letter), no combining mark (a base letter's), no u (which looks back
// for a consonant) and none of the letters with a hat or caron (a capital
// looks at its neighbours' case, ŭ back for a consonant); before it no
// capital of those letters and no combining mark of a capital. Only which words the
// rules of addresses and file names see changes there.
bool isSafeCut(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto isHatLead = [](unsigned char lead) {
        return lead == 0xC4 || lead == 0xC5 || lead == 0xC7; // U+0100..U+017F, U+01C0..U+01FF
    };
    const auto isMarkLead = [](unsigned char lead) { return lead == 0xCC || lead == 0xCD; };
    const unsigned char after = byte(at);
    if (isContinuation(after) || isHatLead(after) || isMarkLead(after) ||
        QByteArrayView("xXuU").contains(char(after)))
        return false;
    const unsigned char before = byte(at - 1);
    if (before < 0x80)
        return true;
    const unsigned char lead = byte(at - 2);
    if (isMarkLead(lead)) { // safe after a small base letter's mark
        const unsigned char base = at >= 3 ? byte(at - 3) : 0;
        return base >= 'a' && base <= 'z';
    }
    return !isHatLead(lead) || !QChar(char16_t(((lead & 0x1F) << 6) | (before & 0x3F))).isUpper();
}

// Where a run longer than `longest` bytes that starts at `start` is cut: at
// the last safe place in its last 64 KiB, else (a run of x's, say) at the
// last character's start.
qsizetype cutInRun(QByteArrayView bytes, qsizetype start, qsizetype longest)
{
    const qsizetype last = start + longest;
    const qsizetype first = std::max(start + 1, last - (qsizetype(1) << 16));
    for (qsizetype at = last; at >= first; --at) {
        if (isSafeCut(bytes, at))
            return at;
    }
    qsizetype at = last;
    while (at > start + 1 && isContinuation(static_cast<unsigned char>(bytes[at])))
        --at;
    return at;
}

// Whether the word that ends at `end`, before a space, ends in one of LaTeX's
// accents that the space parts from its letter ("\^ c", "\u u"), and what
// follows may be that letter: the next word then goes on with this one.
bool continuesAcrossSpace(QByteArrayView bytes, qsizetype end)
{
    if (end < 2 || end >= bytes.size() || bytes[end] != ' ' || bytes[end - 2] != '\\' ||
        (bytes[end - 1] != '^' && bytes[end - 1] != 'u'))
        return false;
    return end + 1 == bytes.size() || !(kindOf(bytes[end + 1]) & Space);
}

// Converts the words of `bytes` from `at`, white space and words without
// anything to convert copied as they are, and leaves `at` where the first
// word starts that the bytes may not have finished (with `complete`, at
// their end). The scan runs from one byte that may convert to the next;
// only the word around it is decoded and converted. A run without white
// space longer than `longest` is read in parts cut from its start, each
// cut written out as it is made, so that a word never starts before what
// has been written.
void appendNotationWords(QByteArrayView bytes, qsizetype &at, FileConversion conversion,
                         const AnyNotationReading &reading, qsizetype longest, bool complete,
                         QByteArray &out)
{
    const unsigned char converts = convertingBytes(conversion);
    const bool joins = joinsLatex(conversion);
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    const auto isSpace = [&](qsizetype i) { return (kindOf(data[i]) & Space) != 0; };
    qsizetype written = at;
    const auto writeUpTo = [&](qsizetype to) {
        out.append(data + written, to - written);
        written = to;
    };
    const auto convert = [&](qsizetype from, qsizetype to) {
        writeUpTo(from);
        out.append(convertedWord(bytes.sliced(from, to - from), conversion, reading));
        written = to;
    };
    for (qsizetype scan = at;;) {
        qsizetype next = scan;
        while (next < size && !(kindOf(data[next]) & converts))
            ++next;
        // The run around that byte, or the bytes' last run.
        qsizetype start = next;
        while (start > written && !isSpace(start - 1))
            --start;
        qsizetype end = next;
        while (end < size && !isSpace(end))
            ++end;
        while (joins && continuesAcrossSpace(bytes, end)) {
            if (end + 1 == size) {
                end = size; // whether it goes on, the next piece tells
                break;
            }
            for (end += 1; end < size && !isSpace(end);)
                ++end;
        }
        bool convertedPart = false;
        while (end - start > longest && !convertedPart) {
            const qsizetype cut = cutInRun(bytes, start, longest);
            if (next < cut) {
                convert(start, cut);
                convertedPart = true;
            } else {
                writeUpTo(cut);
            }
            start = cut;
        }
        if (convertedPart) {
            scan = written;
            continue;
        }
        if (end == size && !complete) { // the word may go on in the next piece
            writeUpTo(start);
            at = start;
            return;
        }
        if (next == size) {
            writeUpTo(size);
            at = size;
            return;
        }
        convert(start, end);
        scan = end;
    }
}

} // namespace

bool Utf8Check::add(QByteArrayView piece)
{
    if (m_badLine)
        return false;
    qsizetype from = 0;
    if (!m_cut.isEmpty()) {
        // The sequence the last piece cut, finished with this one's first
        // bytes: a few bytes, not the whole piece, are joined.
        QByteArray head = m_cut;
        head.append(piece.first(std::min(4 - m_cut.size(), piece.size())));
        const qsizetype length = sequenceLength(head, 0);
        if (length == cutSequence) {
            m_cut = head;
            return true;
        }
        if (length == 0) {
            m_badLine = m_line;
            return false;
        }
        from = length - m_cut.size();
        m_cut.clear();
        m_sawBeyondAscii = true;
    }
    return scan(piece, from);
}

bool Utf8Check::scan(QByteArrayView bytes, qsizetype from)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = from; i < size;) {
        // Eight ASCII bytes at a time: most text is.
        std::uint64_t eight = 0;
        while (i + 8 <= size && (std::memcpy(&eight, data + i, 8), !(eight & 0x8080808080808080u)))
            i += 8;
        if (i < size && static_cast<unsigned char>(data[i]) < 0x80) {
            ++i;
            continue;
        }
        if (i == size)
            break;
        const qsizetype length = sequenceLength(bytes, i);
        if (length == cutSequence) {
            m_cut = bytes.sliced(i).toByteArray();
            m_line += std::count(data, data + i, '\n');
            return true;
        }
        if (length == 0) {
            m_badLine = m_line + std::count(data, data + i, '\n');
            return false;
        }
        m_sawBeyondAscii = true;
        i += length;
    }
    m_line += std::count(data, data + size, '\n');
    return true;
}

bool Utf8Check::finish()
{
    if (!m_badLine && !m_cut.isEmpty())
        m_badLine = m_line;
    return !m_badLine;
}

qsizetype firstLineNotUtf8(QByteArrayView bytes)
{
    Utf8Check check;
    check.add(bytes);
    check.finish();
    return check.badLine();
}

NotationPieces::NotationPieces(FileConversion conversion, qsizetype longestWord,
                               AnyNotationReading reading)
    : m_conversion(conversion), m_longestWord(longestWord), m_reading(std::move(reading))
{ }

// Only the word that the piece may not have finished waits: at most
// longestWord bytes, whatever the text.
QByteArray NotationPieces::add(QByteArrayView piece)
{
    m_waiting.append(piece);
    QByteArray out;
    out.reserve(m_waiting.size() + m_waiting.size() / 16);
    qsizetype at = 0;
    appendNotationWords(m_waiting, at, m_conversion, m_reading, m_longestWord, false, out);
    m_waiting.remove(0, at);
    return out;
}

QByteArray NotationPieces::finish()
{
    const QByteArray last = std::exchange(m_waiting, QByteArray());
    QByteArray out;
    qsizetype at = 0;
    appendNotationWords(last, at, m_conversion, m_reading, m_longestWord, true, out);
    return out;
}

QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary)
{
    if (conversion == FileConversion::Hats)
        return restoreHats(decoded(bytes), *dictionary).text.toUtf8();
    AnySurvey survey;
    if (conversion == FileConversion::FromAny)
        survey.add(bytes, true);
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16);
    qsizetype at = 0;
    appendNotationWords(bytes, at, conversion, survey.reading(dictionary), longestFileWord, true,
                        out);
    return out;
}

namespace {

bool isBaseByte(char byte)
{
    return QByteArrayView("cghjsuCGHJSU").contains(byte);
}

} // namespace

// A pair's two characters take at most five bytes (Ä and ‰), and a caret
// is read with the bytes on either side: a caret between a base letter and
// another letter is a caret after ("c^i"), between another and a base
// letter one before ("a^u"); between two base letters it tells neither, and
// LaTeX's "\^" nothing.
// The last four bytes of a piece wait for the next.
void AnySurvey::add(QByteArrayView piece, bool last)
{
    QByteArray bytes = std::exchange(m_waiting, QByteArray());
    bytes.append(piece);
    const qsizetype waiting = last ? 0 : std::min<qsizetype>(4, bytes.size());
    const qsizetype counted = bytes.size() - waiting;
    count(bytes, 0, counted);
    if (counted > 0)
        m_before = bytes[counted - 1];
    m_waiting = bytes.last(waiting);
}

void AnySurvey::count(QByteArrayView bytes, qsizetype from, qsizetype to)
{
    if (to <= from)
        return;
    const char *data = bytes.data();
    const auto byteAt = [&](qsizetype i) { return i < 0 ? m_before : data[i]; };
    // memchr finds each sign's bytes far faster than a look at every byte.
    const auto forEach = [&](char sign, auto found) {
        for (const char *at = static_cast<const char *>(std::memchr(data + from, sign, to - from));
             at; at = static_cast<const char *>(std::memchr(at + 1, sign, data + to - at - 1)))
            found(at - data);
    };
    forEach('\xC3', [&](qsizetype at) {
        const QByteArrayView pair =
            bytes.sliced(at).first(std::min<qsizetype>(5, bytes.size() - at));
        m_pairs += brokenLetterAt(QString::fromUtf8(pair), 0) != 0;
    });
    forEach('^', [&](qsizetype at) {
        if (byteAt(at - 1) == '\\') // LaTeX's
            return;
        const bool baseBefore = isBaseByte(byteAt(at - 1));
        const bool baseAfter = at + 1 < bytes.size() && isBaseByte(data[at + 1]);
        m_caretsAfter += baseBefore && !baseAfter;
        m_caretsBefore += baseAfter && !baseBefore;
    });
}

AnyNotationReading AnySurvey::reading(const WordKnowledge *dictionary) const
{
    AnyNotationReading reading;
    reading.broken.pairsInText = m_pairs;
    if (dictionary && m_pairs == 1)
        reading.broken.isWord = [dictionary](const QString &word) {
            return dictionary->knows(word);
        };
    reading.caretsBefore = m_caretsBefore > m_caretsAfter;
    return reading;
}

AnyNotationReading anyNotationReading(QStringView text,
                                      const std::function<const WordKnowledge *()> &dictionary)
{
    AnySurvey survey;
    survey.add(text.toUtf8(), true);
    const bool asks = survey.brokenPairs() == 1 && dictionary;
    return survey.reading(asks ? dictionary() : nullptr);
}

namespace {

// How many of the bytes make whole characters: the sequence that they end
// inside, if any, is left for the next piece.
qsizetype wholeCharacters(QByteArrayView bytes)
{
    qsizetype lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 4 &&
           isContinuation(static_cast<unsigned char>(bytes[lead - 1])))
        --lead;
    if (lead == 0)
        return bytes.size();
    const qsizetype length = sequenceLength(bytes, lead - 1);
    return length == cutSequence ? lead - 1 : bytes.size();
}

} // namespace

QString SentencePieces::add(QByteArrayView piece, bool last)
{
    QByteArray bytes = std::exchange(m_cut, QByteArray());
    bytes.append(piece);
    const qsizetype whole = last ? bytes.size() : wholeCharacters(bytes);
    m_cut = bytes.sliced(whole);
    QString text =
        std::exchange(m_waiting, QString()) + decoded(QByteArrayView(bytes).first(whole));
    if (last)
        return text;
    const qsizetype ended = lastSentenceEnd(text);
    // What waits is copied out, so that no piece's room is kept for it: kept
    // and appended to, that room grew with every piece.
    m_waiting = text.sliced(ended);
    text.truncate(ended);
    return text;
}

HatsPieces::HatsPieces(const WordKnowledge &dictionary)
    : m_dictionary(dictionary),
      m_readers(std::make_unique<Readers>(dictionary,
                                          Readers::forText(std::numeric_limits<qsizetype>::max()))),
      m_survey(dictionary, *m_readers)
{ }

HatsPieces::~HatsPieces() = default;

void HatsPieces::survey(QByteArrayView piece)
{
    m_survey.add(m_surveyed.add(piece));
}

void HatsPieces::endSurvey()
{
    if (m_kind)
        return;
    m_survey.add(m_surveyed.add({}, true));
    m_kind = m_survey.result();
}

QByteArray HatsPieces::add(QByteArrayView piece)
{
    endSurvey();
    return restoreHats(m_read.add(piece), m_dictionary, *m_kind, *m_readers).text.toUtf8();
}

QByteArray HatsPieces::finish()
{
    endSurvey();
    return restoreHats(m_read.add({}, true), m_dictionary, *m_kind, *m_readers).text.toUtf8();
}

std::optional<QByteArray> Latin3Pieces::add(QByteArrayView piece)
{
    if (m_badLine)
        return std::nullopt;
    QByteArray bytes = std::exchange(m_cut, QByteArray());
    bytes.append(piece);
    const qsizetype whole = wholeCharacters(bytes);
    m_cut = bytes.sliced(whole);
    QString text = std::exchange(m_waiting, QString()) + decoded(bytes.first(whole));
    if (!m_started && !text.isEmpty()) {
        m_started = true;
        if (text.startsWith(u'\uFEFF')) // Latin-3 has no byte-order mark
            text.remove(0, 1);
    }
    if (!text.isEmpty() && text.back().unicode() < 128 && hattedLetter(text.back())) {
        m_waiting = text.back();
        text.chop(1);
    }
    return encoded(text);
}

std::optional<QByteArray> Latin3Pieces::finish()
{
    if (m_badLine)
        return std::nullopt;
    return encoded(std::exchange(m_waiting, QString()) + decoded(std::exchange(m_cut, {})));
}

std::optional<QByteArray> Latin3Pieces::encoded(const QString &text)
{
    qsizetype lines = 0;
    std::optional<QByteArray> bytes = latin3FromText(text, lines);
    if (!bytes)
        m_badLine = m_line + lines;
    m_line += lines;
    return bytes;
}
