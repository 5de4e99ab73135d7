#pragma once

#include <QCoreApplication>
#include <QPoint>

class QMenu;
class TForm1;

// The text area's context menu: Qt's own edit actions, then the letters,
// the x-system conversions and the dictionary's commands, copying the whole
// text and the About box; at a marked or flagged word, its readings or
// suggestions first. Its
// commands run as long commands do (busycommand.h). More items land here.
class TextAreaMenu
{
    Q_DECLARE_TR_FUNCTIONS(TextAreaMenu)

public:
    // The caller owns it. `place`, in the text area's viewport, is where it
    // opens: a word there may have items of its own.
    static QMenu *create(TForm1 &form, const QPoint &place = {});

private:
    static void addLetterItems(QMenu &letters, TForm1 &form);
};
