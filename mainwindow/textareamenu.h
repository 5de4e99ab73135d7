#pragma once

#include <QCoreApplication>

class QMenu;
class TForm1;

// The text area's context menu: Qt's own edit actions, then the letters,
// the x-system conversions, copying the whole text and the About box. Its
// commands run as long commands do (busycommand.h). More items land here.
class TextAreaMenu
{
    Q_DECLARE_TR_FUNCTIONS(TextAreaMenu)

public:
    // The caller owns it.
    static QMenu *create(TForm1 &form);

private:
    static void addLetterItems(QMenu &letters, TForm1 &form);
};
