#include "latin3.h"

#include "letters.h"

#include <algorithm>
#include <array>

namespace {

constexpr char16_t undefined = 0xFFFF;

// Bytes A1 to FF; from 00 to A0 each byte is its own code point.
constexpr std::array<char16_t, 95> upperHalf{{
    0x0126,    0x02D8, 0x00A3, 0x00A4,    undefined, 0x0124, 0x00A7,            // A1..A7
    0x00A8,    0x0130, 0x015E, 0x011E,    0x0134,    0x00AD, undefined, 0x017B, // A8..AF
    0x00B0,    0x0127, 0x00B2, 0x00B3,    0x00B4,    0x00B5, 0x0125,    0x00B7, // B0..B7
    0x00B8,    0x0131, 0x015F, 0x011F,    0x0135,    0x00BD, undefined, 0x017C, // B8..BF
    0x00C0,    0x00C1, 0x00C2, undefined, 0x00C4,    0x010A, 0x0108,    0x00C7, // C0..C7
    0x00C8,    0x00C9, 0x00CA, 0x00CB,    0x00CC,    0x00CD, 0x00CE,    0x00CF, // C8..CF
    undefined, 0x00D1, 0x00D2, 0x00D3,    0x00D4,    0x0120, 0x00D6,    0x00D7, // D0..D7
    0x011C,    0x00D9, 0x00DA, 0x00DB,    0x00DC,    0x016C, 0x015C,    0x00DF, // D8..DF
    0x00E0,    0x00E1, 0x00E2, undefined, 0x00E4,    0x010B, 0x0109,    0x00E7, // E0..E7
    0x00E8,    0x00E9, 0x00EA, 0x00EB,    0x00EC,    0x00ED, 0x00EE,    0x00EF, // E8..EF
    undefined, 0x00F1, 0x00F2, 0x00F3,    0x00F4,    0x0121, 0x00F6,    0x00F7, // F0..F7
    0x011D,    0x00F9, 0x00FA, 0x00FB,    0x00FC,    0x016D, 0x015D,    0x02D9, // F8..FF
}};

constexpr char16_t characterOf(unsigned char byte)
{
    return byte <= 0xA0 ? char16_t(byte) : upperHalf[byte - 0xA1];
}

// The bytes of the characters above U+00A0, for latin3Byte: a small table
// searched once a character, which only letters and signs above U+00A0 need.
struct Encoded
{
    char16_t character;
    unsigned char byte;
};

constexpr std::array<Encoded, 95> makeEncodings()
{
    std::array<Encoded, 95> encodings{};
    for (int byte = 0xA1; byte <= 0xFF; ++byte)
        encodings[byte - 0xA1] = {characterOf((unsigned char)byte), (unsigned char)byte};
    return encodings;
}
constexpr std::array<Encoded, 95> encodings = makeEncodings();

constexpr bool holdsTheLetters()
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        bool small = false;
        bool capital = false;
        for (const Encoded &encoded : encodings) {
            small = small || encoded.character == letter.small;
            capital = capital || encoded.character == letter.capital;
        }
        if (!small || !capital)
            return false;
    }
    return true;
}
static_assert(holdsTheLetters(), "Latin-3 holds all twelve letters");

void appendUtf8(QByteArray &out, char16_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

bool isLatin3Defined(unsigned char byte)
{
    return characterOf(byte) != undefined;
}

char16_t latin3Character(unsigned char byte)
{
    const char16_t c = characterOf(byte);
    return c == undefined ? 0 : c;
}

int latin3Byte(char16_t character)
{
    if (character <= 0xA0)
        return character;
    const auto found = std::find_if(encodings.begin(), encodings.end(),
                                    [&](const Encoded &e) { return e.character == character; });
    return found == encodings.end() ? -1 : found->byte;
}

QByteArray utf8FromLatin3(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes)
        appendUtf8(out, characterOf(static_cast<unsigned char>(byte)));
    return out;
}

qsizetype firstLineNotLatin3(QByteArrayView bytes)
{
    // The seven undefined bytes are all above A0: most text is passed eight
    // bytes at a time.
    const auto bad = std::find_if(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) > 0xA0 &&
            !isLatin3Defined(static_cast<unsigned char>(byte));
    });
    if (bad == bytes.end())
        return 0;
    return 1 + std::count(bytes.begin(), bad, '\n');
}

std::optional<QByteArray> latin3FromText(QStringView text, qsizetype &lines)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        qsizetype length = 1;
        if (const char16_t letter = mendedLetterAt(text, i, length)) {
            c = letter;
            i += length - 1;
        }
        const int byte = latin3Byte(c);
        if (byte < 0)
            return std::nullopt;
        lines += c == u'\n';
        out.append(char(byte));
    }
    return out;
}
