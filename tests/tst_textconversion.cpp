// The conversions applied to the text area: the selection or the whole
// text, one undo step, the caret and the view kept.
#include "aboutbox.h"
#include "formtesting.h"
#include "release.h"
#include "storedlayout.h"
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

class TestTextConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversion_data();
    void conversion();
    void conversionIsOneUndoStep();
    void writingGoesOnAtTheCaretAfterAConversion();
    void conversionKeepsTheView_data();
    void conversionKeepsTheView();
    void pastedNotationsWaitForTheCommand();
};

void TestTextConversion::initTestCase()
{
    // This also runs before conversion_data(), whose rows store the menu labels that conversion()
    // later looks up.
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestTextConversion::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selectedFrom");
    QTest::addColumn<int>("selectedTo");

    // With nothing selected the whole text, and the caret keeps its place.
    QTest::newRow("whole text, caret inside a word")
        << "Cxu vi sxatas gxin?\nJes." << 3 << 3 << convertToLetters() << "Ĉu vi ŝatas ĝin?\nJes."
        << 2 << 2;
    QTest::newRow("whole text, caret on the next line")
        << "Cxu vi sxatas gxin?\nJes." << 22 << 22 << convertToLetters() << "Ĉu vi ŝatas ĝin?\nJes."
        << 19 << 19;
    QTest::newRow("whole text, caret between c and x")
        << "cxu" << 1 << 1 << convertToLetters() << "ĉu" << 1 << 1;
    QTest::newRow("only the selection")
        << "sx sx sx" << 3 << 5 << convertToLetters() << "sx ŝ sx" << 3 << 4;
    QTest::newRow("selection made backwards")
        << "sx sx sx" << 5 << 3 << convertToLetters() << "sx ŝ sx" << 3 << 4;
    QTest::newRow("to the x-system, caret at the end")
        << "ĈIUJ ŝatas Linux" << 16 << 16 << convertToX() << "CXIUJ sxatas Linux" << 18 << 18;
    QTest::newRow("to the x-system, the selection")
        << "ĈIUJ ŝatas Linux" << 5 << 11 << convertToX() << "ĈIUJ sxatas Linux" << 5 << 12;
    QTest::newRow("to the letters from every notation, caret kept")
        << "C^i &#265;u \\^cu ^Cu" << 9 << 9 << convertToLetters() << "Ĉi ĉu ĉu Ĉu" << 4 << 4;
    QTest::newRow("to the letters, broken UTF-8 that makes a word")
        << "la Ä‰ambro" << 0 << 0 << convertToLetters() << "la ĉambro" << 0 << 0;
    QTest::newRow("to the letters, broken UTF-8 that makes no word")
        << "Ärger Ä´s" << 0 << 0 << convertToLetters() << "Ärger Ä´s" << 0 << 0;
    QTest::newRow("to carets, the selection")
        << "ĉu ŝi aŭ" << 3 << 8 << convertToCaret() << "ĉu s^i au^" << 3 << 10;
    QTest::newRow("to LaTeX, caret after a letter")
        << "ĉu aŭ" << 1 << 1 << convertToLatex() << "\\^cu a\\u{u}" << 3 << 3;
    QTest::newRow("to HTML, caret at the end")
        << "ĉu" << 2 << 2 << convertToHtml() << "&#265;u" << 7 << 7;
    QTest::newRow("nothing to convert: text and caret kept")
        << "saluton" << 3 << 3 << convertToLetters() << "saluton" << 3 << 3;
    QTest::newRow("nothing to convert in the selection: kept selected")
        << "saluton" << 1 << 4 << convertToLetters() << "saluton" << 1 << 4;
}

void TestTextConversion::conversion()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    QFETCH(int, selectedFrom);
    QFETCH(int, selectedTo);

    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    // setPlainText() clears the undo history, so isUndoAvailable() below can only report the
    // conversion.
    memo.setPlainText(text);
    select(memo, anchor, position);
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    actionNamed(*menu, action)->trigger();
    QVERIFY(commandEnded(*form.Memo1));

    QCOMPARE(memo.toPlainText(), expected);
    // Start and end are compared instead of anchor and position, so the direction of the selection
    // afterwards is not checked.
    QCOMPARE(memo.textCursor().selectionStart(), selectedFrom);
    QCOMPARE(memo.textCursor().selectionEnd(), selectedTo);
    // A conversion that changes nothing leaves nothing to undo.
    QCOMPARE(memo.document()->isUndoAvailable(), expected != text);
}

void TestTextConversion::conversionIsOneUndoStep()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("cxu sxi"));
    memo.selectAll();
    QVERIFY(convertSelectionOrAll(*form->Memo1, Conversion::ToLetters));
    QVERIFY(commandEnded(*form->Memo1));
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu ŝi"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("!"));

    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu ŝi"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("cxu sxi"));
}

// A writer converts what they typed in the x-system, with nothing selected,
// and goes on typing where the caret was.
void TestTextConversion::writingGoesOnAtTheCaretAfterAConversion()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("cxu vi sxatas"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(4); // after "cxu "
    memo.setTextCursor(cursor);

    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    actionNamed(*menu, convertToLetters())->trigger();
    QVERIFY(commandEnded(*form->Memo1));
    // The next key would overwrite a selection left behind by the conversion.
    QVERIFY(!memo.textCursor().hasSelection());
    QTest::keyClicks(&memo, QStringLiteral("X"));

    // One pair before the caret shrank, so 4 became 3, still just in front of "vi".
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu Xvi ŝatas"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu vi ŝatas"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("cxu vi sxatas"));
}

void TestTextConversion::conversionKeepsTheView_data()
{
    QTest::addColumn<int>("firstLineShown");
    QTest::newRow("the caret's line in view") << 180;
    QTest::newRow("scrolled away from the caret") << 20;
}

// A long text, the caret in its middle: the conversion leaves the same
// lines in view, whether the caret is among them or the writer has
// scrolled elsewhere to read.
void TestTextConversion::conversionKeepsTheView()
{
    QFETCH(int, firstLineShown);
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("linio %1: cxu vi sxatas gxin?").arg(i);
    memo.setPlainText(lines.join(QLatin1Char('\n')));
    memo.setTextCursor(QTextCursor(memo.document()->findBlockByNumber(200)));
    memo.verticalScrollBar()->setValue(firstLineShown);
    QCOMPARE(memo.verticalScrollBar()->value(), firstLineShown);

    QVERIFY(convertSelectionOrAll(*form->Memo1, Conversion::ToLetters));
    QVERIFY(commandEnded(*form->Memo1));

    QCOMPARE(memo.verticalScrollBar()->value(), firstLineShown);
    QCOMPARE(memo.textCursor().blockNumber(), 200);
    QCOMPARE(memo.textCursor().positionInBlock(), 0);
    QVERIFY(
        memo.document()->findBlockByNumber(200).text().startsWith(QStringLiteral("linio 200: ĉu")));
}

// A paste puts in what was copied: only the command reads its notations.
void TestTextConversion::pastedNotationsWaitForTheCommand()
{
    const auto form = std::make_unique<TForm1>();
    TMemo &memo = *form->Memo1;
    const QString copied = u"Cxu C^i &#265;u \\^cu Ä‰i aÅ\u00ADto"_qs;
    QGuiApplication::clipboard()->setText(copied);
    memo.paste();
    QVERIFY(commandEnded(memo));
    QCOMPARE(memo.toPlainText(), copied);
    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    actionNamed(*menu, convertToLetters())->trigger();
    QVERIFY(commandEnded(memo));
    QCOMPARE(memo.toPlainText(), u"Ĉu Ĉi ĉu ĉu ĉi aŭto"_qs);
}

QTEST_MAIN(TestTextConversion)
#include "tst_textconversion.moc"
