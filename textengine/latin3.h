#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// ISO-8859-3 (Latin-3), the code page that held Esperanto's letters before
// Unicode: ĉ is byte E6, ŭ byte FD. Its bytes 00 to A0 are the characters
// U+0000 to U+00A0, as in Latin-1, and seven bytes it leaves undefined.

// Whether a byte is one of Latin-3's characters: all but the seven
// undefined A5 AE BE C3 D0 E3 F0; and the character it is (0 for those).
bool isLatin3Defined(unsigned char byte);
char16_t latin3Character(unsigned char byte);

// The byte of a character, or -1 where Latin-3 lacks it.
int latin3Byte(char16_t character);

// Latin-3 bytes as UTF-8. `bytes` must hold only defined bytes
// (firstLineNotLatin3 gives 0).
QByteArray utf8FromLatin3(QByteArrayView bytes);

// The line (from 1) of the first byte that Latin-3 leaves undefined, or 0.
qsizetype firstLineNotLatin3(QByteArrayView bytes);

// Text as Latin-3, with the letters that tools write otherwise as the one
// letter they stand for, as the conversions mend them: c g h j s with
// U+0302, u with U+0306 or a caron, and ǔ. Where the
// text has a character that Latin-3 lacks, gives nothing. `lines` counts
// the line ends passed: all of the text's, or those before the character.
std::optional<QByteArray> latin3FromText(QStringView text, qsizetype &lines);
