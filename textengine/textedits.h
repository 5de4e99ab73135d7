#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A change that a reading of a text decided: text[position, position +
// length) becomes `replacement`. With `choices`, the word is marked: the
// writer should look, and may choose from them. An edit may only mark
// (`replacement` is the word as it stands).
struct TextEdit
{
    qsizetype position = 0;
    qsizetype length = 0;
    QString replacement;
    QStringList choices;
};

// A word of the result that has more than one reading.
struct AmbiguousWord
{
    qsizetype position = 0;
    qsizetype length = 0;
    QStringList choices; // as TextEdit::choices
};

struct EditedText
{
    QString text;
    QList<AmbiguousWord> ambiguous;
};

// The text with its edits made, in order and none overlapping another, and
// the marks where they fall in the result. `position`, if given, moves with
// the text: a caret inside a word stays after the same letters, and where a
// pair of the h-system became one letter ("ch", "ĉ"), a caret between the
// two goes after it.
EditedText applyEdits(QStringView text, const QList<TextEdit> &edits,
                      qsizetype *position = nullptr);
