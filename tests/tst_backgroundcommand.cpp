// A command's work off the window's thread: what the window does meanwhile
// (the wait cursor, the progress, keys held back, clicks not taken, Escape)
// and how the command ends.
#include "backgroundcommand.h"
#include "formtesting.h"
#include "tform1.h"
#include "translator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyleHints>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

// Work that says it is half done and goes on until the test lets it end,
// or it is stopped. Past its deadline it ends by itself, so that a command
// that is never stopped fails its test instead of hanging it.
struct HeldWork
{
    explicit HeldWork(int deadlineMs = 60000) : deadline(deadlineMs) { }

    const QDeadlineTimer deadline;
    std::atomic<bool> released{false};
    std::atomic<bool> stopped{false};
    bool finished = false;

    void run(WorkProgress &progress)
    {
        progress.setTotal(100);
        progress.advanceBy(50);
        while (!released && !progress.isCancelled() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        stopped = progress.isCancelled();
    }
};

// Starts held work whose end appends `added` to the text.
bool startHeld(TMemo &memo, const std::shared_ptr<HeldWork> &work, const QString &added = {})
{
    return BackgroundCommand::start(
        memo, [work](WorkProgress &progress) { work->run(progress); },
        [work, &memo, added] {
            work->finished = true;
            memo.moveCursor(QTextCursor::End);
            memo.insertPlainText(added);
        });
}

QProgressBar *progressBar(const TForm1 &form)
{
    return form.StatusBar1->findChild<QProgressBar *>(u"commandProgress"_qs);
}

} // namespace

class TestBackgroundCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysTypedMeanwhileComeAfterItInOrder();
    void shortcutsTypedMeanwhileKeepTheirPlace_data();
    void shortcutsTypedMeanwhileKeepTheirPlace();
    void escapeStopsItAndTheTextStays();
    void aMenuOpenedMeanwhileTakesTheKeysAfterIt();
    void waitCursorAndProgressWhileItRuns();
    void theCaretHoldsStillWhileItRuns();
    void oneAtATimeAndNoClicksMeanwhile();
    void closingTheWindowStopsTheWork();
};

void TestBackgroundCommand::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestBackgroundCommand::keysTypedMeanwhileComeAfterItInOrder()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    QTest::keyClicks(&memo, u"ab"_qs);
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work, u"X"_qs));
    QTest::keyClicks(&memo, u"cd"_qs);
    QTest::keyClick(&memo, Qt::Key_F1);
    QCOMPARE(memo.toPlainText(), u"ab"_qs);
    work->released = true;
    QVERIFY(commandEnded(memo));
    QTRY_COMPARE(memo.toPlainText(), u"abXcdŝ"_qs);
    QVERIFY(work->finished);
}

// Ctrl+Shift+X among keys typed during the command takes effect where it was
// typed: keys typed before it are read as they were without the mode, those
// after it in the x-system.
void TestBackgroundCommand::shortcutsTypedMeanwhileKeepTheirPlace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("modeOn");
    QTest::newRow("keys, then the mode on") << u"cx"_qs << QString() << u"cx"_qs << true;
    QTest::newRow("the mode on, then keys") << QString() << u"cx"_qs << u"ĉ"_qs << true;
    QTest::newRow("around it") << u"sx"_qs << u" gx"_qs << u"sx ĝ"_qs << true;
}

void TestBackgroundCommand::shortcutsTypedMeanwhileKeepTheirPlace()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    QFETCH(bool, modeOn);
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    auto *mode = form->findChild<QAction *>(u"typeInXSystem"_qs);
    QVERIFY(mode);
    QVERIFY(!mode->isChecked());
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work));
    QTest::keyClicks(&memo, before);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(&memo, after);
    QVERIFY(!mode->isChecked());
    work->released = true;
    QVERIFY(commandEnded(memo));
    QTRY_COMPARE(memo.toPlainText(), expected);
    QCOMPARE(mode->isChecked(), modeOn);
}

// Escape stops the work: its result never reaches the text, and the keys
// typed before it still do.
void TestBackgroundCommand::escapeStopsItAndTheTextStays()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.setPlainText(u"sama"_qs);
    memo.moveCursor(QTextCursor::End);
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work, u"X"_qs));
    QTest::keyClick(&memo, Qt::Key_O);
    QTest::keyClick(&memo, Qt::Key_Escape);
    QVERIFY(commandEnded(memo));
    QVERIFY(work->stopped);
    QVERIFY(!work->finished);
    QTRY_COMPARE(memo.toPlainText(), u"samao"_qs);
}

// The Menu key typed meanwhile (the window system sends its menu event
// apart from the key), then an item's letter: the menu opens after the
// command and takes the letter, which never reaches the text.
void TestBackgroundCommand::aMenuOpenedMeanwhileTakesTheKeysAfterIt()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.setPlainText(u"unu du"_qs);
    memo.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(u"antaŭe"_qs);
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work));
    const QPoint caret = memo.cursorRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, memo.mapToGlobal(caret));
    QCoreApplication::sendEvent(&memo, &menuKey);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(&memo, Qt::Key_O); // "Kopii ĉi&on"
    work->released = true;
    QVERIFY(commandEnded(memo));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"unu du"_qs);
    QCOMPARE(memo.toPlainText(), u"unu du"_qs);
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

// The wait cursor for the command's whole length, and after a second the
// progress beside the status bar's line, which stays as it is.
void TestBackgroundCommand::waitCursorAndProgressWhileItRuns()
{
    const auto form = shownForm();
    QVERIFY(form);
    const QString statusLine = form->StatusBar1->currentMessage();
    const QSize textArea = form->Memo1->size();
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(*form->Memo1, work));
    QCOMPARE(shownOverride(), Qt::WaitCursor);
    QTRY_VERIFY(progressBar(*form));
    // A text area that changed its size would lay its text out anew.
    QCoreApplication::processEvents();
    QCOMPARE(form->Memo1->size(), textArea);
    QTRY_COMPARE(progressBar(*form)->value(), 500);
    QVERIFY(progressBar(*form)->text().contains(u"Esc"_qs));
    QCOMPARE(shownOverride(), Qt::WaitCursor);
    QCOMPARE(form->StatusBar1->currentMessage(), statusLine);
    work->released = true;
    QVERIFY(commandEnded(*form->Memo1));
    QVERIFY(!progressBar(*form));
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A blink lays the caret's paragraph out again on the window's thread: none
// while the command runs, not even after a click or a key; blinking as
// before once it has ended.
void TestBackgroundCommand::theCaretHoldsStillWhileItRuns()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    const QStyleHints &hints = *QGuiApplication::styleHints();
    const int desktopFlashTime = hints.cursorFlashTime();
    QVERIFY(desktopFlashTime > 0);
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work));
    QCOMPARE(hints.cursorFlashTime(), 0);
    QTest::keyClick(&memo, Qt::Key_A);
    QTest::mouseClick(memo.viewport(), Qt::LeftButton);
    memo.clearFocus();
    memo.setFocus();
    QCOMPARE(hints.cursorFlashTime(), 0);
    work->released = true;
    QVERIFY(commandEnded(memo));
    QCOMPARE(hints.cursorFlashTime(), desktopFlashTime);
}

void TestBackgroundCommand::oneAtATimeAndNoClicksMeanwhile()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.setPlainText(u"unu du tri"_qs);
    memo.moveCursor(QTextCursor::End);
    const auto work = std::make_shared<HeldWork>();
    QVERIFY(startHeld(memo, work));
    QVERIFY(BackgroundCommand::isRunning(memo));
    const auto other = std::make_shared<HeldWork>();
    QVERIFY(!startHeld(memo, other));
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {},
                      memo.cursorRect(QTextCursor(memo.document())).center());
    QCOMPARE(memo.textCursor().position(), 10);
    work->released = true;
    QVERIFY(commandEnded(memo));
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {},
                      memo.cursorRect(QTextCursor(memo.document())).center());
    QCOMPARE(memo.textCursor().position(), 0);
}

// The window closed while the work runs: the work is told to stop and
// waited for, and nothing of it reaches a text that is gone.
void TestBackgroundCommand::closingTheWindowStopsTheWork()
{
    auto form = shownForm();
    QVERIFY(form);
    const auto work = std::make_shared<HeldWork>(5000);
    QVERIFY(startHeld(*form->Memo1, work, u"X"_qs));
    form.reset();
    QVERIFY(work->stopped);
    QVERIFY(!work->finished);
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestBackgroundCommand)
#include "tst_backgroundcommand.moc"
