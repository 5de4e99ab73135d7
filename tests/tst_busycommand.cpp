// Long commands: the wait cursor while they run, and commands from the text
// area's menu only once the menu has closed.
#include "busycommand.h"
#include "formtesting.h"
#include "tform1.h"
#include "translator.h"

#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

class TestBusyCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runBusyShowsTheWaitCursorWhileItRuns();
    void menuCommandRunsBusyAfterTheMenuHasGone_data();
    void menuCommandRunsBusyAfterTheMenuHasGone();
    void closingTheMenuWithoutACommandLeavesNoWaitCursor();
};

void TestBusyCommand::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestBusyCommand::runBusyShowsTheWaitCursorWhileItRuns()
{
    Qt::CursorShape during = Qt::ArrowCursor;
    runBusy([&] { during = shownOverride(); });
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestBusyCommand::menuCommandRunsBusyAfterTheMenuHasGone_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("a conversion") << convertToLetters();
    QTest::newRow("Qt's own paste") << fromCatalogue("QWidgetTextControl", "&Paste");
    QTest::newRow("Qt's own undo") << fromCatalogue("QWidgetTextControl", "&Undo");
    QTest::newRow("copying all") << copyAllItem();
}

// Chosen with the keyboard, as the end-to-end tests and many writers do: the
// menu closes, then the command runs with the wait cursor, which goes once
// the command is over.
void TestBusyCommand::menuCommandRunsBusyAfterTheMenuHasGone()
{
    QFETCH(QString, item);
    const auto form = shownForm();
    QVERIFY(form);
    form->Memo1->setPlainText(QStringLiteral("Cxu vi sxatas gxin?"));
    form->Memo1->insertPlainText(QStringLiteral(" jes"));
    QGuiApplication::clipboard()->setText(QStringLiteral("alglui"));

    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    QAction *action = actionNamed(*menu, item);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    bool ran = false;
    bool menuShownWhileRunning = true;
    Qt::CursorShape cursorWhileRunning = Qt::ArrowCursor;
    // Connected after the command's own slot, so it runs right after it.
    connect(action, &QAction::triggered, form.get(), [&] {
        ran = true;
        menuShownWhileRunning = menu->isVisible();
        cursorWhileRunning = shownOverride();
    });

    menu->popup(form->Memo1->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    menu->setActiveAction(action);
    QTest::keyClick(menu.get(), Qt::Key_Return);

    QVERIFY(ran);
    QVERIFY(!menuShownWhileRunning);
    QCOMPARE(cursorWhileRunning, Qt::WaitCursor);
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

void TestBusyCommand::closingTheMenuWithoutACommandLeavesNoWaitCursor()
{
    const auto form = shownForm();
    QVERIFY(form);
    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    menu->popup(form->Memo1->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_VERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestBusyCommand)
#include "tst_busycommand.moc"
