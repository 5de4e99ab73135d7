#include "tmemo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

bool isFocusNavigationKey(const QKeyEvent &event)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return tab && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// An X11 clipboard that nobody owns still hands out a QMimeData, one with no
// formats at all; that is what Qt 6.4's paste trips over.
bool holdsSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) { }

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // Qt has already offered Tab to focus navigation before it gets here; a
    // Tab that arrives found nowhere to go. Passing it on to the frame keeps
    // it out of the text.
    if (tabChangesFocus() && isFocusNavigationKey(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TMemo::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (holdsSomething(source))
        QPlainTextEdit::insertFromMimeData(source);
}
