#include "utf8conversion.h"

#include "hatsintext.h"
#include "xsystem.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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
// U+030C: 0xCC) and of ǔ Ǔ (0xC7); and, to the x-system, of the six
// letters (0xC4, 0xC5). A word without any is copied as it is.
enum ByteKind : unsigned char { Space = 1, ConvertsFromX = 2, ConvertsToX = 4 };

constexpr std::array<unsigned char, 256> byteKinds()
{
    std::array<unsigned char, 256> kinds{};
    for (const unsigned char space : {0x20, 0x0A, 0x0D, 0x09, 0x0B, 0x0C})
        kinds[space] = Space;
    for (const unsigned char both : {0x78, 0x58, 0xCC, 0xC7}) // x X
        kinds[both] = ConvertsFromX | ConvertsToX;
    kinds[0xC4] = kinds[0xC5] = ConvertsToX;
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

QByteArray convertedWord(QByteArrayView word, FileConversion conversion)
{
    const QString text = decoded(word);
    return (conversion == FileConversion::FromXSystem ? fromXSystem(text) : toXSystem(text))
        .toUtf8();
}

// Words are cut at ASCII white space alone: the conversions read a text word
// by word, and a word holding other white space is cut there by them too.
// The scan runs from one byte that may convert to the next; only the word
// around it is decoded and converted.
QByteArray convertedXSystem(QByteArrayView bytes, FileConversion conversion)
{
    const unsigned char converts =
        conversion == FileConversion::FromXSystem ? ConvertsFromX : ConvertsToX;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    QByteArray out;
    out.reserve(size + size / 16);
    qsizetype copiedTo = 0;
    for (qsizetype i = 0;;) {
        while (i < size && !(kindOf(data[i]) & converts))
            ++i;
        if (i == size)
            break;
        qsizetype start = i;
        while (start > copiedTo && !(kindOf(data[start - 1]) & Space))
            --start;
        qsizetype end = i;
        while (end < size && !(kindOf(data[end]) & Space))
            ++end;
        out.append(data + copiedTo, start - copiedTo);
        out.append(convertedWord(bytes.sliced(start, end - start), conversion));
        copiedTo = i = end;
    }
    out.append(data + copiedTo, size - copiedTo);
    return out;
}

} // namespace

bool Utf8Check::add(QByteArrayView piece)
{
    if (m_badLine)
        return false;
    QByteArray joined;
    QByteArrayView bytes = piece;
    if (!m_cut.isEmpty()) {
        joined = m_cut;
        joined.append(piece);
        bytes = joined;
        m_cut.clear();
    }
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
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

XSystemPieces::XSystemPieces(FileConversion conversion) : m_conversion(conversion) { }

QByteArray XSystemPieces::add(QByteArrayView piece)
{
    QByteArray joined;
    QByteArrayView bytes = piece;
    if (!m_lastWord.isEmpty()) {
        joined = m_lastWord;
        joined.append(piece);
        bytes = joined;
    }
    qsizetype wordStart = bytes.size();
    while (wordStart > 0 && !(kindOf(bytes[wordStart - 1]) & Space))
        --wordStart;
    m_lastWord = bytes.sliced(wordStart).toByteArray();
    return convertedXSystem(bytes.first(wordStart), m_conversion);
}

QByteArray XSystemPieces::finish()
{
    const QByteArray last = std::exchange(m_lastWord, QByteArray());
    return convertedXSystem(last, m_conversion);
}

QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary)
{
    if (conversion != FileConversion::Hats)
        return convertedXSystem(bytes, conversion);
    return restoreHats(decoded(bytes), *dictionary).text.toUtf8();
}
