#include "utf8conversion.h"

#include "hatreading.h"
#include "xsystem.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at `at`, or 0 where it is not one: no
// overlong forms, no surrogates, nothing above U+10FFFF.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    const qsizetype left = bytes.size() - at;
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return left >= 2 && isContinuation(byte(at + 1)) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        if (left < 3 || !isContinuation(byte(at + 1)) || !isContinuation(byte(at + 2)))
            return 0;
        const unsigned char second = byte(at + 1);
        if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0))
            return 0;
        return 3;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        if (left < 4 || !isContinuation(byte(at + 1)) || !isContinuation(byte(at + 2)) ||
            !isContinuation(byte(at + 3)))
            return 0;
        const unsigned char second = byte(at + 1);
        if ((first == 0xF0 && second < 0x90) || (first == 0xF4 && second >= 0x90))
            return 0;
        return 4;
    }
    return 0;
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

qsizetype firstLineNotUtf8(QByteArrayView bytes)
{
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
        if (length == 0)
            return 1 + std::count(data, data + i, '\n');
        i += length;
    }
    return 0;
}

QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary)
{
    if (conversion != FileConversion::Hats)
        return convertedXSystem(bytes, conversion);
    return restoreHats(decoded(bytes), *dictionary).text.toUtf8();
}
