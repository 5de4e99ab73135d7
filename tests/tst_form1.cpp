#include "formtesting.h"
#include "release.h"
#include "storedlayout.h"
#include "tform1.h"
#include "translator.h"
#include "velnoro_version.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <memory>

namespace {

// Notes the key presses that reach an object, to see where a key went;
// the modifier keys' own presses are left out.
class KeyPressRecorder : public QObject
{
public:
    using QObject::QObject;
    QList<int> keys;
    QList<Qt::KeyboardModifiers> modifiers;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const bool modifierKey = keyEvent->key() == Qt::Key_Shift ||
            keyEvent->key() == Qt::Key_Control || keyEvent->key() == Qt::Key_Alt;
        if (event->type() == QEvent::KeyPress && !modifierKey) {
            keys << keyEvent->key();
            modifiers << keyEvent->modifiers();
        }
        return false;
    }
};

void setTextAndSelection(QPlainTextEdit &memo, const QString &text, int anchor, int position)
{
    memo.setPlainText(text);
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

} // namespace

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
    void tabNeverEntersTheText_data();
    void tabNeverEntersTheText();
    void tabMovesFocusWhereThereIsSomewhereToGo();
    void pasteWithNothingOnTheClipboard_data();
    void pasteWithNothingOnTheClipboard();
    void longWordWrapsInsteadOfRunningOutOfSight();
    void nothingInsertedWhileFocusElsewhere();
    void caretKeptInView();

    void undo_data();
    void undo();

    void contextMenuSpeaksEsperanto();
    void screenReadersGetNames_data();
    void screenReadersGetNames();
    void closingEndsAtOnceWithoutPrompt();
};

void TestForm1::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestForm1::windowFromStoredLayout()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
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
    QVERIFY(form.minimumSize() != form.maximumSize());
    QCOMPARE(form.windowState(), Qt::WindowNoState);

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

    const QImage image(QStringLiteral(":/mainwindow/images/form1-icon.png"));
    QCOMPARE(image.size(), QSize(17, 16));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32); // 24-bit RGB, which Qt holds as 0xffRRGGBB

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

    const auto namesOf = [](const QList<QWidget *> &widgets) {
        QStringList names;
        for (const QWidget *widget : widgets) {
            if (!widget->objectName().startsWith(QLatin1String("qt_"))) // Qt's own parts
                names << widget->objectName();
        }
        names.sort();
        return names;
    };
    QCOMPARE(namesOf(form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)),
             QStringList({"GroupBox1", "StatusBar1"}));

    auto *groupBox =
        form.findChild<QGroupBox *>(QStringLiteral("GroupBox1"), Qt::FindDirectChildrenOnly);
    QVERIFY(groupBox);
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
    const QRect storedClientArea = groupBox->rect().marginsRemoved(stored.frameMargins);
    QCOMPARE(storedClientArea.size(), stored.clientArea(stored.windowSize));
    QCOMPARE(clientAreaInUse(), storedClientArea);
    QCOMPARE(inClientArea(*memo).topLeft(), QPoint(0, 0));

    // Whatever the style reserves for border and caption, the client area stays put.
    for (const QMargins &reserved : {QMargins(1, 9, 1, 1), QMargins(3, 30, 3, 3)}) {
        groupBox->setContentsMargins(reserved);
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
    QCOMPARE(memo.maximumBlockCount(), 0);
    QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo.tabChangesFocus());
    QVERIFY(memo.document()->isUndoRedoEnabled());

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), &memo);
}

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
        const int key = Qt::Key_F1 + i;
        QTest::addRow("F%d", i + 1)
            << "" << 0 << 0 << key << none << QString::fromUtf8(small[i]) << 1;
        QTest::addRow("Shift+F%d", i + 1)
            << "" << 0 << 0 << key << shift << QString::fromUtf8(capital[i]) << 1;
    }

    QTest::newRow("F4 replaces the selection")
        << "saluton" << 1 << 5 << int(Qt::Key_F4) << none << "sĵon" << 2;
    QTest::newRow("F4 replaces a selection made backwards")
        << "saluton" << 5 << 1 << int(Qt::Key_F4) << none << "sĵon" << 2;
    QTest::newRow("F4 replaces a selection across lines")
        << "unu\ndu\ntri" << 2 << 9 << int(Qt::Key_F4) << none << "unĵi" << 3;
    QTest::newRow("Shift+F6 at the caret")
        << "iu" << 0 << 0 << int(Qt::Key_F6) << shift << "Ĉiu" << 1;
    QTest::newRow("F1 in the middle")
        << "aaaa" << 2 << 2 << int(Qt::Key_F1) << none << "aaŝaa" << 3;
    QTest::newRow("Ctrl+Shift+F3")
        << "" << 0 << 0 << int(Qt::Key_F3) << (Qt::ControlModifier | Qt::ShiftModifier) << "Ŭ" << 1;
    QTest::newRow("Ctrl+F1") << "" << 0 << 0 << int(Qt::Key_F1)
                             << Qt::KeyboardModifiers(Qt::ControlModifier) << "ŝ" << 1;
    QTest::newRow("Alt+F2") << "" << 0 << 0 << int(Qt::Key_F2)
                            << Qt::KeyboardModifiers(Qt::AltModifier) << "ĝ" << 1;
    QTest::newRow("AltGr+Shift+F5") << "" << 0 << 0 << int(Qt::Key_F5)
                                    << (Qt::GroupSwitchModifier | Qt::ShiftModifier) << "Ĥ" << 1;

    QTest::newRow("F7") << "ab" << 1 << 1 << int(Qt::Key_F7) << none << "ab" << 1;
    QTest::newRow("Shift+F7") << "ab" << 1 << 1 << int(Qt::Key_F7) << shift << "ab" << 1;
    QTest::newRow("F12") << "ab" << 1 << 1 << int(Qt::Key_F12) << none << "ab" << 1;
    QTest::newRow("Shift alone") << "ab" << 1 << 1 << int(Qt::Key_Shift) << shift << "ab" << 1;
    QTest::newRow("Ctrl alone") << "ab" << 1 << 1 << int(Qt::Key_Control)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << "ab" << 1;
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
    form->GroupBox1->installEventFilter(&atParent);

    QTest::keyClick(form->Memo1, Qt::Key(key), modifiers);

    QCOMPARE(form->Memo1->toPlainText(), inserted);
    QCOMPARE(atParent.keys, QList<int>{key});
    QCOMPARE(atParent.modifiers, QList<Qt::KeyboardModifiers>{modifiers});
}

void TestForm1::autoRepeatInsertsOneLetterEach()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;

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

void TestForm1::tabNeverEntersTheText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+Tab as Tab")
        << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// The window exactly as built: the text area is its only focus stop, so Tab
// has nowhere to go, and must still not be typed.
void TestForm1::tabNeverEntersTheText()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    setTextAndSelection(memo, QStringLiteral("ab"), 1, 1);

    QTest::keyClick(&memo, Qt::Key(key), modifiers);
    QTest::keyClick(&memo, Qt::Key_F1);

    QCOMPARE(memo.toPlainText(), QStringLiteral("aŝb"));
    QCOMPARE(QApplication::focusWidget(), &memo);
}

void TestForm1::tabMovesFocusWhereThereIsSomewhereToGo()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QLineEdit other(form.get());
    other.show();
    QWidget::setTabOrder(&memo, &other);
    memo.setFocus();

    QTest::keyClick(&memo, Qt::Key_Tab);

    QVERIFY(memo.toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), &other);
}

void TestForm1::pasteWithNothingOnTheClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+Insert")
        << int(Qt::Key_Insert) << (Qt::ControlModifier | Qt::ShiftModifier);
}

// A clipboard that nobody owns hands Qt 6.4 a QMimeData with no formats,
// and its own paste crashes on that: the text must survive instead.
void TestForm1::pasteWithNothingOnTheClipboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    setTextAndSelection(memo, QStringLiteral("abc"), 1, 2);
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QVERIFY(!memo.canPaste());

    QTest::keyClick(&memo, Qt::Key(key), modifiers);
    QTest::mouseClick(memo.viewport(), Qt::MiddleButton);

    QCOMPARE(memo.toPlainText(), QStringLiteral("abc"));

    // Something real on the clipboard pastes as ever.
    QGuiApplication::clipboard()->setText(QStringLiteral("ĉu"));
    QVERIFY(memo.canPaste());
    setTextAndSelection(memo, QStringLiteral("abc"), 1, 2);
    memo.paste();
    QCOMPARE(memo.toPlainText(), QStringLiteral("aĉuc"));
}

void TestForm1::longWordWrapsInsteadOfRunningOutOfSight()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    const QString word = QString(199, QLatin1Char('m')) + QLatin1Char('w');

    QTest::keyClicks(&memo, QStringLiteral("vorto: ") + word);

    const QTextLayout &layout = *memo.document()->firstBlock().layout();
    QVERIFY2(layout.lineCount() >= 3, qPrintable(QString::number(layout.lineCount())));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QVERIFY2(line.naturalTextWidth() <= memo.viewport()->width(),
                 qPrintable(QStringLiteral("line %1").arg(i)));
    }
    // Words still wrap at their boundaries: the short one stands alone.
    QCOMPARE(layout.lineAt(0).textLength(), 7);
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
}

void TestForm1::nothingInsertedWhileFocusElsewhere()
{
    const auto form = shownForm();
    QVERIFY(form);

    // Keys sent to the window or the frame, not to the text area.
    QTest::keyClick(form.get(), Qt::Key_F1);
    QTest::keyClick(form->GroupBox1, Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(form->Memo1->toPlainText().isEmpty());

    // Another window has the focus.
    QLineEdit other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_F3);
    QVERIFY(form->Memo1->toPlainText().isEmpty());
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
    memo.verticalScrollBar()->setValue(0);
    QVERIFY(!memo.viewport()->rect().contains(memo.cursorRect()));

    QTest::keyClick(&memo, Qt::Key_F6);

    QVERIFY(memo.toPlainText().endsWith(QStringLiteral("linio 499ĉ")));
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
}

void TestForm1::undo_data()
{
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QStringList>("afterEachUndo");

    QTest::newRow("letter after typing") << "abc"
                                         << "" << QStringList{"abc", ""};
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
        memo.redo();
        QCOMPARE(memo.toPlainText(), afterEachUndo.at(i));
    }
    memo.redo();
    QCOMPARE(memo.toPlainText(), full);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo.toPlainText(), afterEachUndo.first());
}

void TestForm1::contextMenuSpeaksEsperanto()
{
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.Memo1->createStandardContextMenu());
    QStringList texts;
    QStringList shortcuts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QStringList parts = action->text().split(QLatin1Char('\t'));
        texts << QString(parts.first()).remove(QLatin1Char('&'));
        shortcuts << parts.value(1);
    }
    QCOMPARE(
        texts,
        QStringList({"Malfari", "Refari", "Eltondi", "Kopii", "Alglui", "Forigi", "Elekti ĉion"}));
    // Shortcuts keep their key names.
    QCOMPARE(shortcuts.first(),
             QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
}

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
    QTest::keyClicks(form->Memo1, QStringLiteral("nekonservita teksto"));

    // Closing the last window must end the event loop by itself, with no
    // dialog in between; the second timer only keeps a failure from hanging.
    bool modalSeen = false;
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        modalSeen = QApplication::activeModalWidget() != nullptr;
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!form->isVisible());
    QVERIFY(!modalSeen);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
