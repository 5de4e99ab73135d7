#include "brokenutf8.h"

#include "letters.h"

#include <array>

namespace {

// Windows-1252's characters for the bytes 80 to 9F, where it differs from
// Latin-1; 0 where it leaves a byte undefined (tools then keep the byte as
// Latin-1's control character).
constexpr std::array<char16_t, 32> windows1252High{{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98..9F
}};

// The second byte of a letter's UTF-8, which the second character stands for.
unsigned char secondByte(char16_t letter)
{
    return 0x80 | (letter & 0x3F);
}

char16_t firstCharacter(char16_t letter)
{
    return char16_t(0xC0 | (letter >> 6)); // Ä (C4) or Å (C5): as Latin-1 reads it
}

// Whether `c` is how Windows-1252 or Latin-1 reads the byte.
bool readsAs(char16_t c, unsigned char byte)
{
    if (c == byte)
        return true;
    return byte >= 0x80 && byte < 0xA0 && windows1252High[byte - 0x80] == c && c != 0;
}

} // namespace

char16_t brokenLetterAt(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return 0;
    const char16_t first = text[at].unicode();
    if (first != u'\u00C4' && first != u'\u00C5')
        return 0;
    const char16_t second = text[at + 1].unicode();
    for (const EsperantoLetter &letter : esperantoLetters) {
        for (const char16_t form : {letter.small, letter.capital}) {
            if (firstCharacter(form) == first && readsAs(second, secondByte(form)))
                return form;
        }
    }
    return 0;
}

qsizetype brokenPairsIn(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (brokenLetterAt(text, at)) {
            ++pairs;
            ++at;
        }
    }
    return pairs;
}

bool BrokenUtf8::mends(QStringView mendedWord) const
{
    if (pairsInText > 1)
        return true;
    return pairsInText == 1 && isWord && isWord(mendedWord.toString());
}
