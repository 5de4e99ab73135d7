#include "utf8conversion.h"

#include "hatreading.h"
#include "xsystem.h"

#include <QStringDecoder>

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

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

// Bytes after which a word may hold something to convert: x or X; the first
// byte of a combining circumflex, breve or caron (U+0302, U+0306, U+030C:
// 0xCC) and of ǔ Ǔ (0xC7); and, to the x-system, of the six letters (0xC4,
// 0xC5). A word without any is copied as it is.
bool mayConvert(unsigned char byte, FileConversion conversion)
{
    if (byte == 'x' || byte == 'X' || byte == 0xCC || byte == 0xC7)
        return true;
    return conversion == FileConversion::ToXSystem && (byte == 0xC4 || byte == 0xC5);
}

// QString::fromUtf8 drops a byte-order mark at the start; it is text here.
QString decoded(QByteArrayView bytes)
{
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
QByteArray convertedXSystem(QByteArrayView bytes, FileConversion conversion)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16);
    const qsizetype size = bytes.size();
    qsizetype copiedTo = 0;
    for (qsizetype i = 0; i < size;) {
        while (i < size && isAsciiSpace(bytes[i]))
            ++i;
        const qsizetype start = i;
        bool convert = false;
        while (i < size && !isAsciiSpace(bytes[i])) {
            convert = convert || mayConvert(static_cast<unsigned char>(bytes[i]), conversion);
            ++i;
        }
        if (!convert)
            continue;
        out.append(bytes.sliced(copiedTo, start - copiedTo));
        out.append(convertedWord(bytes.sliced(start, i - start), conversion));
        copiedTo = i;
    }
    out.append(bytes.sliced(copiedTo));
    return out;
}

} // namespace

qsizetype firstLineNotUtf8(QByteArrayView bytes)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        if (bytes[i] == '\n')
            ++line;
        const qsizetype length = sequenceLength(bytes, i);
        if (length == 0)
            return line;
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
