// The window: its stored layout, its components, the letter keys and their
// handler, undo, and what a screen reader hears.
#include "aboutbox.h"
#include "formtesting.h"
#include "release.h"
#include "storedlayout.h"
#include "textareamenu.h"
#include "textconversion.h"
#include "tform1.h"
#include "translator.h"
#include "velnoro_version.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <memory>

// Each test builds its own form, so text, caret and undo history start afresh. Functions ending in
// _data fill the table for the test of the same name, which then runs once per row.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFromStoredLayout();
    void windowIcon();
    void componentTree();
    void textAreaSettings();
    void letterKeys_data();
    void letterKeys();
    void keyGoesOnAsItCame_data();
    void keyGoesOnAsItCame();
    void autoRepeatInsertsOneLetterEach();
    void nothingInsertedWhileFocusElsewhere();
    void caretKeptInView();
    void undo_data();
    void undo();
    void screenReadersGetNames_data();
    void screenReadersGetNames();
    void closingEndsAtOnceWithoutPrompt();
    void statusLine();
};

void TestForm1::initTestCase()
{
    // Runs once before the tests, and a failure here stops them all. The translation has to be
    // installed before a form is built, because the later tests compare Esperanto texts.
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestForm1::windowFromStoredLayout()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    // The caption is checked twice, against the pinned text and against one built from the version
    // numbers, so the two must agree. Major 1 and minor 2 would give "Velnoro v 1.2".
    QCOMPARE(form.windowTitle(), QStringLiteral(VELNORO_PINNED_CAPTION));
    // The caption names the release that CMake builds, whatever it is.
    QCOMPARE(
        form.windowTitle(),
        QStringLiteral("Velnoro v %1.%2").arg(VELNORO_VERSION_MAJOR).arg(VELNORO_VERSION_MINOR));
    const StoredLayout &stored = StoredLayout::read();
    QCOMPARE(form.pos(), stored.position);
    QCOMPARE(form.size(), stored.windowSize);

    // The ordinary sizeable frame with minimise, maximise and close.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    // Equal minimum and maximum sizes would fix the window's size, so they have to differ.
    QVERIFY(form.minimumSize() != form.maximumSize());
    QCOMPARE(form.windowState(), Qt::WindowNoState);

    // Position and size are compared again once the window is on screen, because showing it may
    // let the window system or a late layout pass move or resize it.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), stored.position);
    QCOMPARE(form.size(), stored.windowSize);
}

void TestForm1::windowIcon()
{
    TForm1 form;
    const QIcon icon = form.windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(17, 16)}));

    // The pixels are read from the resource itself, so they are checked as stored and not as an
    // icon engine might render them.
    const QImage image(QStringLiteral(":/mainwindow/images/form1-icon.png"));
    QCOMPARE(image.size(), QSize(17, 16));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32); // 24-bit RGB, which Qt holds as 0xffRRGGBB

    // The picture has 17 x 16 = 272 pixels, and more than 60 must be white and more than 60 green.
    // A pixel is green if that channel is over twice each of the others: (40, 160, 60) counts,
    // while a pale edge such as (150, 220, 150) counts as neither.
    int white = 0, green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            QCOMPARE(pixel.alpha(), 255);
            if (pixel == Qt::white)
                ++white;
            else if (pixel.green() > 2 * pixel.red() && pixel.green() > 2 * pixel.blue())
                ++green;
        }
    }
    QVERIFY2(white > 60 && green > 60,
             qPrintable(QStringLiteral("%1 white, %2 green").arg(white).arg(green)));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(image.pixelColor(8, 8).green() > 100); // the star's middle
}

void TestForm1::componentTree()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Sorting makes the comparison independent of the order in which the children were created. A
    // child without a name adds an empty string, so it fails the comparison too instead of
    // slipping through.
    const auto namesOf = [](const QList<QWidget *> &widgets) {
        QStringList names;
        for (const QWidget *widget : widgets) {
            if (!widget->objectName().startsWith(QLatin1String("qt_"))) // Qt's own parts
                names << widget->objectName();
        }
        names.sort();
        return names;
    };
    // The list must match exactly, so an extra direct child, such as a menu bar or a tool bar,
    // fails here.
    QCOMPARE(namesOf(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)),
             QStringList({"GroupBox1", "StatusBar1"}));

    auto *groupBox =
        form.findChild<QGroupBox *>(QStringLiteral("GroupBox1"), Qt::FindDirectChildrenOnly);
    QVERIFY(groupBox);
    // The form's public pointer and the widget found by name must be one and the same object.
    QCOMPARE(form.GroupBox1, groupBox);
    QCOMPARE(form.centralWidget(), groupBox);
    QCOMPARE(namesOf(groupBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)),
             QStringList({"Image1", "Label1", "Memo1"}));
    QCOMPARE(
        groupBox->title(),
        QStringLiteral("Bonvolu skribi ŝĝŭĵĥĉ per klavaroj <F1-F6>, ŜĜŬĴĤĈ <SHIFT + (F1-F6)>"));
    const StoredLayout &stored = StoredLayout::read();
    QCOMPARE(groupBox->geometry(), stored.frame(stored.windowSize));

    auto *memo =
        groupBox->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"), Qt::FindDirectChildrenOnly);
    QVERIFY(memo);
    QCOMPARE(form.Memo1, memo);

    // The frame's client area is the group box less the stored margins, the
    // top one holding the caption. The text area and the picture strip share
    // it from top to bottom.
    const auto clientAreaInUse = [&] { return memo->geometry().united(form.Image1->geometry()); };
    // The area in use is the bounding rectangle of text area and picture together. It is worked
    // out anew at each call, so the loop below compares current geometry.
    const QRect storedClientArea = groupBox->rect().marginsRemoved(stored.frameMargins);
    QCOMPARE(storedClientArea.size(), stored.clientArea(stored.windowSize));
    QCOMPARE(clientAreaInUse(), storedClientArea);
    QCOMPARE(inClientArea(*memo).topLeft(), QPoint(0, 0));

    // Whatever the style reserves for border and caption, the client area stays put.
    for (const QMargins &reserved : {QMargins(1, 9, 1, 1), QMargins(3, 30, 3, 3)}) {
        groupBox->setContentsMargins(reserved);
        // New margins only schedule a layout pass. Without running it at once, the children would
        // keep their old places and the comparison would pass without proving anything.
        groupBox->layout()->activate();
        QCOMPARE(clientAreaInUse(), storedClientArea);
    }
}

void TestForm1::textAreaSettings()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    QVERIFY(memo.toPlainText().isEmpty());
    QVERIFY(!memo.isReadOnly());
    // Zero means no limit on the number of lines. A positive limit would also switch off the undo
    // history.
    QCOMPARE(memo.maximumBlockCount(), 0);
    QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The bars are hidden, but scrolling still works through them, which the test for keeping the
    // caret in view relies on.
    QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Tab leaves the text area for the next widget instead of inserting a tab character.
    QVERIFY(memo.tabChangesFocus());
    QVERIFY(memo.document()->isUndoRedoEnabled());

    form.show();
    // Waits for the window to be active, not merely exposed, because the application reports a
    // focus widget only once its window has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &memo);
}

// Anchor and position are the two ends of the selection, with the caret at position; equal values
// mean a plain caret. Each row must give its values in the order of the columns, with the types
// declared there.
void TestForm1::letterKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCaret");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const char *small[] = {"ŝ", "ĝ", "ŭ", "ĵ", "ĥ", "ĉ"};
    const char *capital[] = {"Ŝ", "Ĝ", "Ŭ", "Ĵ", "Ĥ", "Ĉ"};
    for (int i = 0; i < 6; ++i) {
        // The key codes F1 to F6 are consecutive, so the index picks key and letter together: i =
        // 3 gives F4 and "ĵ", or "Ĵ" with Shift.
        const int key = Qt::Key_F1 + i;
        QTest::addRow("F%d", i + 1)
            << "" << 0 << 0 << key << none << QString::fromUtf8(small[i]) << 1;
        QTest::addRow("Shift+F%d", i + 1)
            << "" << 0 << 0 << key << shift << QString::fromUtf8(capital[i]) << 1;
    }

    // Positions 1 to 5 cover "alut", so "s" and "on" remain around the new letter and the caret
    // stands after it at 2.
    QTest::newRow("F4 replaces the selection")
        << "saluton" << 1 << 5 << int(Qt::Key_F4) << none << "sĵon" << 2;
    QTest::newRow("F4 replaces a selection made backwards")
        << "saluton" << 5 << 1 << int(Qt::Key_F4) << none << "sĵon" << 2;
    // A line break counts as one position. Positions 2 to 9 cover the last letter of "unu", all of
    // "du" and "tr", leaving "un" and "i" with the caret at 3.
    QTest::newRow("F4 replaces a selection across lines")
        << "unu\ndu\ntri" << 2 << 9 << int(Qt::Key_F4) << none << "unĵi" << 3;
    QTest::newRow("Shift+F6 at the caret")
        << "iu" << 0 << 0 << int(Qt::Key_F6) << shift << "Ĉiu" << 1;
    QTest::newRow("F1 in the middle")
        << "aaaa" << 2 << 2 << int(Qt::Key_F1) << none << "aaŝaa" << 3;
    // Shift alone decides between small and capital letters. Ctrl, Alt and AltGr neither block the
    // insertion nor change the letter, as this row and the next three show.
    QTest::newRow("Ctrl+Shift+F3")
        << "" << 0 << 0 << int(Qt::Key_F3) << (Qt::ControlModifier | Qt::ShiftModifier) << "Ŭ" << 1;
    QTest::newRow("Ctrl+F1") << "" << 0 << 0 << int(Qt::Key_F1)
                             << Qt::KeyboardModifiers(Qt::ControlModifier) << "ŝ" << 1;
    QTest::newRow("Alt+F2") << "" << 0 << 0 << int(Qt::Key_F2)
                            << Qt::KeyboardModifiers(Qt::AltModifier) << "ĝ" << 1;
    QTest::newRow("AltGr+Shift+F5") << "" << 0 << 0 << int(Qt::Key_F5)
                                    << (Qt::GroupSwitchModifier | Qt::ShiftModifier) << "Ĥ" << 1;

    // From here on the keys are not letter keys. F7 and above and bare modifiers must leave the
    // text and caret alone, while ordinary typing and Enter must work as usual.
    QTest::newRow("F7") << "ab" << 1 << 1 << int(Qt::Key_F7) << none << "ab" << 1;
    QTest::newRow("Shift+F7") << "ab" << 1 << 1 << int(Qt::Key_F7) << shift << "ab" << 1;
    QTest::newRow("F12") << "ab" << 1 << 1 << int(Qt::Key_F12) << none << "ab" << 1;
    QTest::newRow("Shift alone") << "ab" << 1 << 1 << int(Qt::Key_Shift) << shift << "ab" << 1;
    QTest::newRow("Ctrl alone") << "ab" << 1 << 1 << int(Qt::Key_Control)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << "ab" << 1;
    // The caret stays at 5, the end of the selection, since nothing was replaced.
    QTest::newRow("F7 keeps the selection")
        << "saluton" << 1 << 5 << int(Qt::Key_F7) << none << "saluton" << 5;
    QTest::newRow("typing a letter") << "ab" << 1 << 1 << int(Qt::Key_C) << none << "acb" << 2;
    QTest::newRow("Enter breaks the line")
        << "ab" << 1 << 1 << int(Qt::Key_Return) << none << "a\nb" << 2;
}

void TestForm1::letterKeys()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCaret);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    setTextAndSelection(memo, text, anchor, position);

    QTest::keyClick(&memo, Qt::Key(key), modifiers);

    QCOMPARE(memo.toPlainText(), expectedText);
    QCOMPARE(memo.textCursor().position(), expectedCaret);
    // An insertion must leave nothing selected. A selection may remain only where the text is
    // unchanged, as in the F7 row that keeps it.
    QVERIFY(!memo.textCursor().hasSelection() || expectedText == text);
}

void TestForm1::keyGoesOnAsItCame_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("inserted");

    const char *small[] = {"ŝ", "ĝ", "ŭ", "ĵ", "ĥ", "ĉ"};
    const char *capital[] = {"Ŝ", "Ĝ", "Ŭ", "Ĵ", "Ĥ", "Ĉ"};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("F%d", i + 1)
            << Qt::Key_F1 + i << Qt::KeyboardModifiers() << QString::fromUtf8(small[i]);
        QTest::addRow("Shift+F%d", i + 1)
            << Qt::Key_F1 + i << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QString::fromUtf8(capital[i]);
    }
    QTest::newRow("Ctrl+Shift+F3")
        << int(Qt::Key_F3) << (Qt::ControlModifier | Qt::ShiftModifier) << "Ŭ";
    // A key without a letter must reach the parent in the same way, though nothing is inserted.
    QTest::newRow("F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers() << "";
}

// The letter goes in first; then the key-down goes on as it came, and the
// text area, which has no use for an F-key, passes it to its parent. Had
// the handler consumed or changed it, the parent would not see it so.
void TestForm1::keyGoesOnAsItCame()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, inserted);

    const auto form = shownForm();
    QVERIFY(form);
    KeyPressRecorder atParent;
    // The group box is the text area's parent, so the filter sees a key press only after the text
    // area has declined it.
    form->GroupBox1->installEventFilter(&atParent);

    QTest::keyClick(form->Memo1, Qt::Key(key), modifiers);

    QCOMPARE(form->Memo1->toPlainText(), inserted);
    // Exactly one entry is expected, so a key press sent on twice would fail as well as one that
    // was swallowed.
    QCOMPARE(atParent.keys, QList<int>{key});
    QCOMPARE(atParent.modifiers, QList<Qt::KeyboardModifiers>{modifiers});
}

void TestForm1::autoRepeatInsertsOneLetterEach()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;

    // One press and four repeats make five letters. The repeats are built by hand to carry the
    // auto-repeat flag, and their text is empty, so the letter has to come from the key code. The
    // release must add nothing.
    QTest::keyPress(&memo, Qt::Key_F2);
    for (int i = 0; i < 4; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&memo, &repeat);
    }
    QTest::keyRelease(&memo, Qt::Key_F2);

    QCOMPARE(memo.toPlainText(), QStringLiteral("ĝĝĝĝĝ"));
    // Each letter is an undo step of its own, even right after another.
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĝĝĝĝ"));
}

void TestForm1::nothingInsertedWhileFocusElsewhere()
{
    const auto form = shownForm();
    QVERIFY(form);

    // Keys sent to the window or the frame, not to the text area.
    QTest::keyClick(form.get(), Qt::Key_F1);
    // Unhandled keys travel from child to parent and not the other way, so the text area must not
    // receive these.
    QTest::keyClick(form->GroupBox1, Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(form->Memo1->toPlainText().isEmpty());

    // Another window has the focus.
    QLineEdit other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_F3);
    QVERIFY(form->Memo1->toPlainText().isEmpty());
    // The other field stays empty too: the letter must not follow the focus into a widget outside
    // the form.
    QVERIFY(other.text().isEmpty());
}

void TestForm1::caretKeptInView()
{
    const auto form = shownForm();
    QPlainTextEdit &memo = *form->Memo1;
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << QStringLiteral("linio %1").arg(i);
    memo.setPlainText(lines.join(QLatin1Char('\n')));
    memo.moveCursor(QTextCursor::End);
    // Scrolling through the bar moves the view but not the caret, which stays at the end of the
    // last of 500 lines. The next check makes sure that it really is out of sight, since otherwise
    // the test would prove nothing.
    memo.verticalScrollBar()->setValue(0);
    QVERIFY(!memo.viewport()->rect().contains(memo.cursorRect()));

    QTest::keyClick(&memo, Qt::Key_F6);

    QVERIFY(memo.toPlainText().endsWith(QStringLiteral("linio 499ĉ")));
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
}

// The list holds the text expected after each undo in turn. Its length is also the number of undo
// steps, because no further undo may be available after its last entry.
void TestForm1::undo_data()
{
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QStringList>("afterEachUndo");

    QTest::newRow("letter after typing") << "abc"
                                         << "" << QStringList{"abc", ""};
    // Three steps are expected for "abcĥde": undo takes back "de", then the letter, then "abc".
    // The letter must not merge with the typing on either side.
    QTest::newRow("typing after the letter") << "abc"
                                             << "de" << QStringList{"abcĥ", "abc", ""};
    QTest::newRow("letter on empty text") << ""
                                          << "" << QStringList{""};
}

void TestForm1::undo()
{
    QFETCH(QString, typedBefore);
    QFETCH(QString, typedAfter);
    QFETCH(QStringList, afterEachUndo);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, typedBefore);
    QTest::keyClick(&memo, Qt::Key_F5);
    QTest::keyClicks(&memo, typedAfter);
    const QString full = memo.toPlainText();
    QCOMPARE(full, typedBefore + QStringLiteral("ĥ") + typedAfter);

    for (const QString &expected : afterEachUndo) {
        QVERIFY(memo.document()->isUndoAvailable());
        memo.undo();
        QCOMPARE(memo.toPlainText(), expected);
    }
    QVERIFY(!memo.document()->isUndoAvailable());

    // Redo walks the same steps forwards; Ctrl+Z and Ctrl+Shift+Z on the
    // keyboard take the same way.
    for (int i = afterEachUndo.size() - 2; i >= 0; --i) {
        // After the last undo the text is the list's last entry, so redo starts from the one
        // before it. With {"abcĥ", "abc", ""} the index runs 1, 0 and gives "abc", then "abcĥ". A
        // list of one entry skips the loop.
        memo.redo();
        QCOMPARE(memo.toPlainText(), afterEachUndo.at(i));
    }
    // The last redo stands apart because the full text is not in the list, which starts with the
    // state after the first undo.
    memo.redo();
    QCOMPARE(memo.toPlainText(), full);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo.toPlainText(), afterEachUndo.first());
}

// The name must match exactly, but the description only has to contain each of the listed pieces,
// so its wording around them may change.
void TestForm1::screenReadersGetNames_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("describedBy");
    QTest::newRow("text area") << "Memo1"
                               << "Teksto"
                               << QStringList{"F1", "F6", "ŝ ĝ ŭ ĵ ĥ ĉ", "Shift", "Ŝ Ĝ Ŭ Ĵ Ĥ Ĉ"};
    QTest::newRow("QR picture") << "Image1"
                                << "QR-kodo por donaco" << QStringList{"QR-kodo", "avizo"};
    QTest::newRow("notice") << "Label1"
                            << "Avizo" << QStringList{"aŭtoro", "donacoj"};
}

void TestForm1::screenReadersGetNames()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QStringList, describedBy);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *target = form.findChild<QWidget *>(widget);
    QVERIFY(target);
    // Qt keeps and owns the interface, so the test must not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    for (const QString &words : describedBy)
        QVERIFY2(description.contains(words), qPrintable(description));
}

void TestForm1::closingEndsAtOnceWithoutPrompt()
{
    auto form = shownForm();
    QVERIFY(form);
    // Gives the form unsaved text, the case in which a prompt would be most likely.
    QTest::keyClicks(form->Memo1, QStringLiteral("nekonservita teksto"));

    // Closing the last window must end the event loop by itself, with no
    // dialog in between; the second timer only keeps a failure from hanging.
    bool modalSeen = false;
    // The zero timer fires only once the event loop below is running, so that closing the window
    // has a loop to end. A dialog that waits inside close() would hold it up until the second
    // timer exits with 1, and the comparison with 0 would fail.
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        modalSeen = QApplication::activeModalWidget() != nullptr;
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!form->isVisible());
    QVERIFY(!modalSeen);
}

void TestForm1::statusLine()
{
    TForm1 form;
    QStatusBar &statusBar = *form.StatusBar1;
    // A main window creates a status bar on request if it has none. The same pointer shows that
    // StatusBar1 is the one installed.
    QCOMPARE(form.statusBar(), &statusBar);
    QCOMPARE(statusBar.currentMessage(), QStringLiteral("Libera programo, generis 2024"));
    QVERIFY(statusBar.findChildren<QLabel *>().isEmpty()); // no panels

    // A status tip, as a menu sends while the mouse passes over it, leaves it be.
    QStatusTipEvent tip(QString{});
    // A main window normally shows a status tip in its status bar, so an empty tip would wipe the
    // message. The text must survive this.
    QApplication::sendEvent(&form, &tip);
    QCOMPARE(statusBar.currentMessage(), QStringLiteral("Libera programo, generis 2024"));
}

// Creates a full widget application before the tests run, which the forms, the focus checks and
// the event loop need.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
