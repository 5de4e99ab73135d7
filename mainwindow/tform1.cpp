#include "tform1.h"
#include "ui_tform1.h"

#include "busycommand.h"
#include "formlayout.h"
#include "keyadapter.h"
#include "letters.h"
#include "textinsert.h"
#include "velnoro_donation.h"
#include "velnoro_version.h"
#include "xsystem.h"

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>

TForm1 *Form1 = nullptr;

namespace {

// The key that this platform gives an edit action first: Ctrl+Shift+Z for
// redo on Linux, Ctrl+Y on Windows.
QString keyFor(QKeySequence::StandardKey action)
{
    return QKeySequence(action).toString(QKeySequence::NativeText);
}

} // namespace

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
    StatusBar1->showMessage(StatusBar1->property(simpleTextProperty).toString());
    new FormLayout(*this, *GroupBox1, *Image1, *Label1);

    Memo1->installEventFilter(this);

    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TForm1::showMemo1ContextMenu);
    for (QWidget *showingAddress :
         {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Image1)}) {
        showingAddress->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(showingAddress, &QWidget::customContextMenuRequested, this,
                [this, showingAddress](const QPoint &position) {
                    showAddressMenu(*showingAddress, position);
                });
    }
}

QMenu *TForm1::createMemo1ContextMenu()
{
    QMenu *menu = Memo1->createStandardContextMenu();
    menu->addSeparator();

    addLetterItems(*menu->addMenu(tr("&Insert letter")));
    QAction *fromX = menu->addAction(tr("Convert the &x-system to letters"));
    QAction *toX = menu->addAction(tr("Convert letters to the x-&system"));
    connect(fromX, &QAction::triggered, this, &TForm1::convertFromXSystem);
    connect(toX, &QAction::triggered, this, &TForm1::convertToXSystem);
    for (QAction *conversion : {fromX, toX})
        conversion->setToolTip(whatTheConversionLeavesAlone());
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    connect(menu->addAction(tr("Copy &all")), &QAction::triggered, this, &TForm1::copyAllText);
    menu->addSeparator();
    connect(menu->addAction(tr("A&bout Velnoro")), &QAction::triggered, this, &TForm1::showAbout);
    makeCommandsBusy(*menu, *this);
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

void TForm1::convertSelectionOrAll(Conversion convert)
{
    if (Memo1->textCursor().hasSelection())
        convertSelection(convert);
    else
        convertAllKeepingTheCaret(convert);
}

// Lines come as U+2029 and go back in as line breaks; the conversion leaves them be.
void TForm1::convertSelection(Conversion convert)
{
    QTextCursor cursor = Memo1->textCursor();
    const int start = cursor.selectionStart();
    const QString original = cursor.selectedText();
    const QString converted = convert(original, nullptr);
    if (converted == original)
        return;
    Memo1->setTextCursor(cursor);
    insertAsOwnUndoStep(*Memo1, converted);
    cursor.setPosition(start);
    cursor.setPosition(start + int(converted.size()), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
}

// The writer selected nothing and goes on writing where the caret is: the
// whole text is converted, and the caret stays at its place in the text,
// with nothing selected and the view where it was.
void TForm1::convertAllKeepingTheCaret(Conversion convert)
{
    QTextCursor cursor = Memo1->textCursor();
    qsizetype caret = cursor.position();
    cursor.select(QTextCursor::Document);
    const QString original = cursor.selectedText();
    const QString converted = convert(original, &caret);
    if (converted == original)
        return;
    const int firstLineShown = Memo1->verticalScrollBar()->value();
    replaceAsOwnUndoStep(*Memo1, cursor, converted);
    cursor.setPosition(int(caret));
    Memo1->setTextCursor(cursor);
    Memo1->verticalScrollBar()->setValue(firstLineShown);
}

void TForm1::copyAllText()
{
    QGuiApplication::clipboard()->setText(Memo1->toPlainText());
}

QMenu *TForm1::createAddressMenu()
{
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(tr("&Copy the address"));
    connect(copy, &QAction::triggered, this, &TForm1::copyDonationAddress);
    // A build without an address has none to copy.
    copy->setEnabled(!QStringLiteral(VELNORO_DONATION_ADDRESS).isEmpty());
    return menu;
}

void TForm1::showAddressMenu(QWidget &widget, const QPoint &position)
{
    const std::unique_ptr<QMenu> menu(createAddressMenu());
    menu->exec(widget.mapToGlobal(position));
}

void TForm1::copyDonationAddress()
{
    QGuiApplication::clipboard()->setText(QStringLiteral(VELNORO_DONATION_ADDRESS));
}

QString TForm1::whatTheConversionLeavesAlone()
{
    return tr("Web addresses, e-mail addresses and file names stay as they are, and so does ux "
              "after a consonant, as in Linux.");
}

// As QMessageBox::about, with Velnoro's licence text among the details.
void TForm1::showAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("About Velnoro"));
    box.setTextFormat(Qt::RichText);
    box.setText(aboutText());
    box.setIconPixmap(windowIcon().pixmap(64));
    box.setDetailedText(licenceText());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString TForm1::licenceText()
{
    QFile licence(QStringLiteral(":/mainwindow/LICENSE"));
    if (!licence.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(licence.readAll());
}

QString TForm1::aboutText()
{
    QString keys;
    for (const EsperantoLetter &letter : esperantoLetters) {
        keys += QStringLiteral("<tr><td>F%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(letter.functionKey)
                    .arg(QChar(letter.small), QChar(letter.capital));
    }
#ifdef Q_OS_WIN
    const QString licences = tr("Its licence text is in the details below; those of the "
                                "libraries that come with it are in the folder licenses beside "
                                "velnoro.exe.");
#else
    const QString licences = tr("Its licence text is in the details below. The libraries it uses "
                                "come with your system, which keeps their licences: on Debian in "
                                "/usr/share/doc/<package>/copyright.")
                                 .toHtmlEscaped();
#endif
    // The cells keep room between the columns whatever the font.
    return QStringLiteral("<h3>Velnoro %1</h3><p>%2 %3</p>"
                          "<table cellspacing=\"0\" cellpadding=\"6\">"
                          "<tr><th align=\"left\">%4</th><th align=\"left\">%5</th>"
                          "<th align=\"left\">%6</th></tr>%7</table><p>%8</p><p>%9</p><p>%10</p>")
        .arg(QStringLiteral(VELNORO_VERSION), tr("Free software under the MIT License."), licences,
             tr("Key"), tr("Alone"), tr("With Shift"), keys,
             tr("The conversion turns cx, gx, hx, jx, sx and ux into letters, and back.") +
                 QLatin1Char(' ') + whatTheConversionLeavesAlone(),
             tr("The right mouse button, the Menu key or Shift+F10 opens the menu with the "
                "letters and the conversions."),
             tr("%1 undoes, %2 redoes.")
                 .arg(keyFor(QKeySequence::Undo), keyFor(QKeySequence::Redo)));
}

TForm1::~TForm1() = default;

// The form stores the release and the address it was drawn with; the build
// decides both, and a build without an address says so on that line.
void TForm1::applyBuildSettings()
{
    setWindowTitle(
        QStringLiteral("Velnoro v %1.%2").arg(VELNORO_VERSION_MAJOR).arg(VELNORO_VERSION_MINOR));
    QStringList notice = Label1->text().split(QLatin1Char('\n'));
    notice.last() = QStringLiteral(VELNORO_DONATION_LINE);
    Label1->setText(notice.join(QLatin1Char('\n')));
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
