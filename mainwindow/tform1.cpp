#include "tform1.h"
#include "ui_tform1.h"

#include "keyadapter.h"
#include "letters.h"
#include "screenfit.h"
#include "textinsert.h"
#include "velnoro_donation.h"
#include "velnoro_version.h"
#include "xsystem.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWindow>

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
    // Qt's Windows platform plugin (also under Wine) passes on Windows' own key codes.
    nativeKeysAreWindows = QGuiApplication::platformName() == QLatin1String("windows");

    applyBuildSettings();
    StatusBar1->showMessage(StatusBar1->property(FormProperty::simpleText).toString());

    // uic creates the frame's free children before those in its layout; the
    // notice is drawn above the picture strip it stands on.
    Label1->raise();

    storedClientMargins = GroupBox1->layout()->contentsMargins();
    fitGroupBoxClientArea();
    giveNoticeTheRoomItNeeds();
    resize(size().expandedTo(sizeShowingNotice()));
    placeAtStoredPosition();
    keepOnScreen();
    GroupBox1->installEventFilter(this);
    Image1->installEventFilter(this);
    Memo1->installEventFilter(this);

    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TForm1::showMemo1ContextMenu);
}

QMenu *TForm1::createMemo1ContextMenu()
{
    QMenu *menu = Memo1->createStandardContextMenu();
    menu->addSeparator();

    addLetterItems(*menu->addMenu(tr("&Insert letter")));
    connect(menu->addAction(tr("Convert the &x-system to letters")), &QAction::triggered, this,
            &TForm1::convertFromXSystem);
    connect(menu->addAction(tr("Convert letters to the x-&system")), &QAction::triggered, this,
            &TForm1::convertToXSystem);
    menu->addSeparator();
    connect(menu->addAction(tr("Copy &all")), &QAction::triggered, this, &TForm1::copyAllText);
    menu->addSeparator();
    connect(menu->addAction(tr("A&bout Velnoro")), &QAction::triggered, this, &TForm1::showAbout);
    return menu;
}

// The same letters as the keys, for keyboards whose F-keys need Fn. The key
// is only named beside each letter: no shortcut is registered, the keys go on
// working through the key handler alone.
void TForm1::addLetterItems(QMenu &letters)
{
    for (const bool capital : {false, true}) {
        for (const EsperantoLetter &letter : esperantoLetters) {
            const TShiftState shift = capital ? TShiftState{ssShift} : TShiftState{};
            const Qt::Key fKey = Qt::Key(Qt::Key_F1 + letter.functionKey - 1);
            const QKeySequence keys(capital ? (Qt::SHIFT | fKey) : QKeyCombination(fKey));
            QAction *action =
                letters.addAction(QChar(capital ? letter.capital : letter.small) +
                                  QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
            connect(action, &QAction::triggered, this, [this, key = letter.keyCode(), shift] {
                TKeyCode code = key;
                Memo1KeyDown(Memo1, code, shift);
            });
        }
    }
}

void TForm1::showMemo1ContextMenu(const QPoint &position)
{
    const std::unique_ptr<QMenu> menu(createMemo1ContextMenu());
    menu->exec(Memo1->viewport()->mapToGlobal(position));
}

void TForm1::convertFromXSystem()
{
    convertSelectionOrAll(&fromXSystem);
}

void TForm1::convertToXSystem()
{
    convertSelectionOrAll(&toXSystem);
}

void TForm1::convertSelectionOrAll(QString (*convert)(const QString &))
{
    QTextCursor cursor = Memo1->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    const int start = cursor.selectionStart();
    // Lines come as U+2029 and go back in as line breaks; the conversion leaves them be.
    const QString original = cursor.selectedText();
    const QString converted = convert(original);
    if (converted != original) {
        Memo1->setTextCursor(cursor);
        insertAsOwnUndoStep(*Memo1, converted);
    }
    cursor.setPosition(start);
    cursor.setPosition(start + int(converted.size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
}

void TForm1::copyAllText()
{
    QGuiApplication::clipboard()->setText(Memo1->toPlainText());
}

void TForm1::showAbout()
{
    QString keys;
    for (const EsperantoLetter &letter : esperantoLetters) {
        keys += QStringLiteral("<tr><td>F%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(letter.functionKey)
                    .arg(QChar(letter.small), QChar(letter.capital));
    }
    const QString text =
        QStringLiteral("<h3>Velnoro %1</h3><p>%2</p><table>"
                       "<tr><th>%3</th><th>%4</th><th>%5</th></tr>%6</table><p>%7</p><p>%8</p>")
            .arg(QStringLiteral(VELNORO_VERSION), tr("Free software under the MIT License."),
                 tr("Key"), tr("Alone"), tr("With Shift"), keys,
                 tr("The conversion turns cx, gx, hx, jx, sx and ux into letters, and back."),
                 tr("The right mouse button opens the menu with the letters and the "
                    "conversions."));
    QMessageBox::about(this, tr("About Velnoro"), text);
}

TForm1::~TForm1() = default;

// The form stores the release and the address it was drawn with; the build
// decides both.
void TForm1::applyBuildSettings()
{
    setWindowTitle(
        QStringLiteral("Velnoro v %1.%2").arg(VELNORO_VERSION_MAJOR).arg(VELNORO_VERSION_MINOR));
    QStringList notice = Label1->text().split(QLatin1Char('\n'));
    notice.last() = QStringLiteral(VELNORO_DONATION_ADDRESS);
    Label1->setText(notice.join(QLatin1Char('\n')));
}

// uic sizes a top-level window but does not place it, so the layout keeps
// the window's outer top-left corner as a property of its own.
void TForm1::placeAtStoredPosition()
{
    const QVariant stored = property(FormProperty::storedPosition);
    if (stored.isValid())
        move(stored.toPoint());
}

// The whole window, frame included, stays on the screen's available area:
// the stored place and size hold wherever they fit. Otherwise the window
// moves up and left just enough, and shrinks only if it still cannot fit.
// The frame is known only once the window is on screen, so this runs once
// before showing (client area alone) and again when first exposed.
void TForm1::keepOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect fitted = fittedInto(frame, available);
    if (fitted == frame)
        return;
    // The frame keeps its own thickness: the client area gives up what the frame must.
    if (fitted.size() != frame.size())
        resize(size() - (frame.size() - fitted.size()));
    move(fitted.topLeft());
}

// The notice is never cut: at a larger font than the stored one the label
// grows to what its text needs. At the stored font the stored size holds.
void TForm1::giveNoticeTheRoomItNeeds()
{
    Label1->resize(Label1->size().expandedTo(Label1->sizeHint()));
}

// The window's first size: wide enough for the frame's caption and for the
// notice at its place on the strip, and never narrower than stored.
QSize TForm1::sizeShowingNotice() const
{
    const int noticeRight = storedClientMargins.left() +
        Label1->property(FormProperty::placeOnStrip).toPoint().x() + Label1->width() +
        storedClientMargins.right();
    const int captionRight = GroupBox1->minimumSizeHint().width();
    return {std::max(noticeRight, captionRight), height()};
}

// The style reserves room for the group box's border and caption, and the
// layout's margins come on top of that. To keep the client area where the
// stored layout puts it whatever the style, the group box keeps no more of
// its reserve than the stored margins allow, and the layout gets the rest of
// them. Only a caption taller than the stored top margin pushes the client
// area down, by just what its font needs.
void TForm1::fitGroupBoxClientArea()
{
    const QMargins reserved = GroupBox1->contentsMargins();
    const QMargins &stored = storedClientMargins;
    const int captionRoom = std::max(stored.top(), captionBottom());
    const QMargins kept(
        std::min(reserved.left(), stored.left()), std::min(reserved.top(), captionRoom),
        std::min(reserved.right(), stored.right()), std::min(reserved.bottom(), stored.bottom()));
    const QMargins wanted(stored.left(), captionRoom, stored.right(), stored.bottom());
    // Comes back here once through ContentsRectChange, and then finds nothing to change.
    GroupBox1->setContentsMargins(kept);
    GroupBox1->layout()->setContentsMargins(wanted - kept);
}

// Where the frame's caption ends, as the style draws it.
int TForm1::captionBottom() const
{
    QStyleOptionGroupBox option;
    option.initFrom(GroupBox1);
    option.text = GroupBox1->title();
    option.textAlignment = GroupBox1->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = GroupBox1->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, GroupBox1);
    return caption.bottom() + 1;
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
    Label1->move(Image1->pos() + Label1->property(FormProperty::placeOnStrip).toPoint());
    const QRect shown = groupBoxClientArea().intersected(Label1->geometry());
    Label1->setVisible(!shown.isEmpty());
    if (!shown.isEmpty())
        Label1->setMask(shown.translated(-Label1->pos()));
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

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!frameChecked && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !frameChecked &&
        windowHandle()->isExposed()) {
        // Now the window manager has framed the window, and the frame counts too.
        frameChecked = true;
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TForm1::keepOnScreen, Qt::QueuedConnection);
    }
    if (watched == GroupBox1 && event->type() == QEvent::ContentsRectChange)
        fitGroupBoxClientArea();
    if (watched == Image1 && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeNoticeOnStrip();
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
