#include "tform1.h"
#include "ui_tform1.h"

#include "keyadapter.h"
#include "letters.h"
#include "textinsert.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <algorithm>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    GroupBox1 = ui->GroupBox1;
    Memo1 = ui->Memo1;
    Image1 = ui->Image1;
    Label1 = ui->Label1;
    StatusBar1 = ui->StatusBar1;

    placeAtStoredPosition();
    StatusBar1->showMessage(StatusBar1->property("simpleText").toString());

    // uic creates the frame's free children before those in its layout; the
    // notice is drawn above the picture strip it stands on.
    Label1->raise();

    storedClientMargins = GroupBox1->layout()->contentsMargins();
    fitGroupBoxClientArea();
    GroupBox1->installEventFilter(this);
    Image1->installEventFilter(this);
    Memo1->installEventFilter(this);
}

TForm1::~TForm1() = default;

// uic sizes a top-level window but does not place it, so the layout keeps
// the window's outer top-left corner as a property of its own.
void TForm1::placeAtStoredPosition()
{
    const QVariant stored = property("storedPosition");
    if (stored.isValid())
        move(stored.toPoint());
}

// The style reserves room for the group box's border and caption, and the
// layout's margins come on top of that. To keep the client area where the
// stored layout puts it whatever the style and font, the group box keeps no
// more of its reserve than the stored margins allow, and the layout gets the
// rest of them.
void TForm1::fitGroupBoxClientArea()
{
    const QMargins reserved = GroupBox1->contentsMargins();
    const QMargins &stored = storedClientMargins;
    const QMargins kept(
        std::min(reserved.left(), stored.left()), std::min(reserved.top(), stored.top()),
        std::min(reserved.right(), stored.right()), std::min(reserved.bottom(), stored.bottom()));
    // Comes back here once through ContentsRectChange, and then finds nothing to change.
    GroupBox1->setContentsMargins(kept);
    GroupBox1->layout()->setContentsMargins(stored - kept);
}

QRect TForm1::groupBoxClientArea() const
{
    return GroupBox1->contentsRect().marginsRemoved(GroupBox1->layout()->contentsMargins());
}

// The notice belongs to the picture strip: it keeps its stored place on the
// strip, which the layout moves down as the window grows, instead of staying
// where the text area would then cover it. Like any child of the frame it is
// cut off at the frame's client area, and hidden once it falls outside.
void TForm1::placeNoticeOnStrip()
{
    Label1->move(Image1->pos() + Label1->property("placeOnStrip").toPoint());
    const QRect shown = groupBoxClientArea().intersected(Label1->geometry());
    Label1->setVisible(!shown.isEmpty());
    if (!shown.isEmpty())
        Label1->setMask(shown.translated(-Label1->pos()));
}

void TForm1::Memo1KeyDown(QObject *Sender, TKeyCode &Key, TShiftState Shift)
{
    Q_UNUSED(Sender);
    const std::string_view letter = letterForKey(Key, Shift);
    if (!letter.empty())
        insertAsOwnUndoStep(*Memo1, QString::fromUtf8(letter.data(), qsizetype(letter.size())));
}

// The status bar's line is fixed: status tips (which a context menu sends
// as the mouse passes over it) must not replace it.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GroupBox1 && event->type() == QEvent::ContentsRectChange)
        fitGroupBoxClientArea();
    if (watched == Image1 && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeNoticeOnStrip();
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        TKeyCode key = windowsKeyCode(keyEvent->key());
        Memo1KeyDown(Memo1, key,
                     shiftStateOf(keyEvent->modifiers(), QGuiApplication::mouseButtons()));
    }
    // Never consumed: the text area goes on to handle the key as it would anyway.
    return QMainWindow::eventFilter(watched, event);
}
