#include "tform1.h"
#include "ui_tform1.h"

#include "captionroom.h"
#include "dictionarytools.h"
#include "donationnotice.h"
#include "keyadapter.h"
#include "letters.h"
#include "noticeplace.h"
#include "textareamenu.h"
#include "textinsert.h"
#include "velnoro_version.h"
#include "windowfit.h"
#include "xtyping.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    GroupBox1 = ui->GroupBox1;
    Memo1 = ui->Memo1;
    Image1 = ui->Image1;
    Label1 = ui->Label1;
    StatusBar1 = ui->StatusBar1;
    // Qt's Windows platform plugin (also under Wine) passes on Windows' own key codes.
    nativeKeysAreWindows = QGuiApplication::platformName() == QLatin1String("windows");

    // The form stores the release it was drawn with; the build decides it.
    setWindowTitle(
        QStringLiteral("Velnoro v %1.%2").arg(VELNORO_VERSION_MAJOR).arg(VELNORO_VERSION_MINOR));
    StatusBar1->showMessage(StatusBar1->property(simpleTextProperty).toString());
    new DonationNotice(*Label1, *Image1);
    // The stored layout, kept whole on real desktops, in this order: the
    // notice's place is measured against the stored margins, and the window
    // is fitted to the screen from its first size.
    auto *noticePlace = new NoticePlace(*this, *GroupBox1, *Image1, *Label1);
    new CaptionRoom(*GroupBox1);
    noticePlace->widenWindowToShowIt();
    new WindowFit(*this);

    m_dictionaryTools = new DictionaryTools(*Memo1);
    m_xTyping = new XTyping(*Memo1);
    addAction(m_xTyping->action());
    Memo1->installEventFilter(this);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TForm1::showMemo1ContextMenu);
}

TForm1::~TForm1() = default;

QMenu *TForm1::createMemo1Menu(const QPoint &place)
{
    return TextAreaMenu::create(
        {*Memo1, *m_dictionaryTools, *m_xTyping, *this,
         [this](TKeyCode key, TShiftState shift) { Memo1KeyDown(Memo1, key, shift); }},
        place);
}

void TForm1::showMemo1ContextMenu(const QPoint &position)
{
    const std::unique_ptr<QMenu> menu(createMemo1Menu(position));
    menu->exec(Memo1->viewport()->mapToGlobal(position));
}

void TForm1::Memo1KeyDown(QObject *Sender, TKeyCode &Key, TShiftState Shift)
{
    Q_UNUSED(Sender);
    if (const char16_t letter = letterForKey(Key, Shift))
        insertAsOwnUndoStep(*Memo1, QString(QChar(letter)));
}

// The status bar's line is fixed: status tips (which a context menu sends
// as the mouse passes over it) must not replace it.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

// The text area's key-downs, auto-repeated ones included, in Windows' key
// numbering.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        TKeyCode key =
            keyCodeOfEvent(keyEvent->key(), keyEvent->nativeVirtualKey(), nativeKeysAreWindows);
        Memo1KeyDown(Memo1, key,
                     shiftStateOf(keyEvent->modifiers(), QGuiApplication::mouseButtons()));
    }
    // Never consumed: the text area goes on to handle the key as it would anyway.
    return QMainWindow::eventFilter(watched, event);
}
