#include "textconversion.h"

#include "backgroundcommand.h"
#include "eodictionary.h"
#include "notations.h"
#include "textinsert.h"
#include "tmemo.h"
#include "utf8conversion.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// What a transform works on, read from the text area before it starts, and
// what it gives.
struct Transformed
{
    bool selection = false;
    int start = 0;
    QString original;
    qsizetype caret = 0;
    int revision = 0;
    QString result;
};

// Lines come as U+2029 and go back in as line breaks; the conversion leaves them be.
int replaceSelection(TMemo &memo, const Transformed &text)
{
    QTextCursor cursor(memo.document());
    cursor.setPosition(text.start);
    cursor.setPosition(text.start + int(text.original.size()), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    insertAsOwnUndoStep(memo, text.result);
    cursor.setPosition(text.start);
    cursor.setPosition(text.start + int(text.result.size()), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    return text.start;
}

// The writer selected nothing and goes on writing where the caret is.
int replaceAllKeepingTheCaret(TMemo &memo, const Transformed &text)
{
    QTextCursor cursor(memo.document());
    cursor.select(QTextCursor::Document);
    const int firstLineShown = memo.verticalScrollBar()->value();
    replaceAsOwnUndoStep(memo, cursor, text.result);
    cursor.setPosition(int(text.caret));
    memo.setTextCursor(cursor);
    memo.verticalScrollBar()->setValue(firstLineShown);
    return 0;
}

} // namespace

namespace {

// Read only where a text holds one pair of broken UTF-8, to tell whether it
// makes a word.
const WordKnowledge *dictionaryIfAny()
{
    const EoDictionary &dictionary = EoDictionary::shared();
    return dictionary.isAvailable() ? &dictionary : nullptr;
}

} // namespace

QString converted(Conversion conversion, const QString &text, qsizetype *caret)
{
    switch (conversion) {
    case Conversion::ToLetters:
        return fromAnyNotation(text, caret, anyNotationReading(text, dictionaryIfAny));
    case Conversion::ToXSystem:
        return toNotation(text, Notation::XSystem, caret);
    case Conversion::ToCaret:
        return toNotation(text, Notation::Caret, caret);
    case Conversion::ToLatex:
        return toNotation(text, Notation::Latex, caret);
    case Conversion::ToHtml:
        return toNotation(text, Notation::Html, caret);
    }
    return text;
}

bool convertSelectionOrAll(TMemo &memo, Conversion conversion)
{
    return transformSelectionOrAll(
        memo, [conversion](const QString &text, qsizetype *caret, WorkProgress &) {
            return converted(conversion, text, caret);
        });
}

bool transformSelectionOrAll(TMemo &memo, TextTransform transform, AfterTransform after)
{
    auto text = std::make_shared<Transformed>();
    QTextCursor cursor = memo.textCursor();
    text->selection = cursor.hasSelection();
    text->start = text->selection ? cursor.selectionStart() : 0;
    text->caret = cursor.position();
    if (!text->selection)
        cursor.select(QTextCursor::Document);
    text->original = cursor.selectedText();
    text->revision = memo.document()->revision();
    return BackgroundCommand::start(
        memo,
        [text, transform = std::move(transform)](WorkProgress &progress) {
            text->result =
                transform(text->original, text->selection ? nullptr : &text->caret, progress);
        },
        [&memo, text, after = std::move(after)] {
            // The text area takes no edit meanwhile; were the text another
            // now, the result would not be its own.
            if (memo.document()->revision() != text->revision)
                return;
            int start = -1;
            if (text->result != text->original)
                start = text->selection ? replaceSelection(memo, *text)
                                        : replaceAllKeepingTheCaret(memo, *text);
            if (after)
                after(start, text->result);
        });
}

QString TextConversion::whatItReads()
{
    return tr("Reads the x-system (cx), a caret after or before the letter (c^, ^c), LaTeX "
              "(\\^c), HTML (&#265;) and UTF-8 that another program broke (Ä‰). Web addresses, "
              "e-mail addresses and file names stay as they are, and so do ux after a consonant, "
              "as in Linux, and signs as code uses them, as in c^2.");
}

QString TextConversion::whatItLeavesAlone()
{
    return tr("Web addresses, e-mail addresses and file names stay as they are, and so does ux "
              "after a consonant, as in Linux.");
}
