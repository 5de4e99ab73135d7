// The dictionary's commands in the text area: hats put back as one undo
// step, the caret kept, words of two readings marked and offered in the
// menu, and the spell-check's underlines, suggestions and "Ignori".
#include "dictionarytools.h"
#include "eodictionary.h"
#include "formtesting.h"
#include "letters.h"
#include "spellcheck.h"
#include "tform1.h"
#include "translator.h"

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

#include <memory>

namespace {

// Opens the menu as a click at a text position would, by turning the position into a point in the
// view. Callers pass a position inside the word, not at its edge, and take ownership of the menu
// returned.
QMenu *menuAtWord(TForm1 &form, int position)
{
    QTextCursor cursor(form.Memo1->document());
    cursor.setPosition(position);
    return form.createMemo1Menu(form.Memo1->cursorRect(cursor).center());
}

// The words under an underline of a style, in the order drawn.
QStringList underlined(const QPlainTextEdit &memo, QTextCharFormat::UnderlineStyle style)
{
    QStringList words;
    for (const WordUnderlines::Drawn &drawn : drawnUnderlines(memo)) {
        if (drawn.isMark == (style == QTextCharFormat::DotLine))
            words << drawn.word.selectedText();
    }
    return words;
}

QStringList dotted(const QPlainTextEdit &memo)
{
    return underlined(memo, QTextCharFormat::DotLine);
}

QStringList waved(const QPlainTextEdit &memo)
{
    return underlined(memo, QTextCharFormat::SpellCheckUnderline);
}

// The item is a toggle, so the helper first makes sure it is off: triggering it a second time
// would switch the check off again.
void turnSpellCheckOn(TForm1 &form)
{
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    QAction *check = actionNamed(*menu, checkSpellingItem());
    QVERIFY(check->isCheckable());
    QVERIFY(!check->isChecked());
    check->trigger();
}

} // namespace

class TestDictionaryTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hats_data();
    void hats();
    void hatsAreOneUndoStepAndWritingGoesOn();
    void hatsAreTheFiltersBytes();
    void markedWordOffersItsReadings_data();
    void markedWordOffersItsReadings();
    void marksOfASelectionStandOnItsWords();
    void markGoesWhenItsWordIsEdited();
    void spellCheckUnderlinesAndSuggests();
    void ignoredWordStaysIgnored();
    void onlyTheShownTextIsChecked();
    void noDictionarySaysSoOnce_data();
    void noDictionarySaysSoOnce();
};

// The tests find menu items by their Esperanto texts, so the translation has to be installed
// before the first form is made.
void TestDictionaryTools::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestDictionaryTools::hats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selectedFrom");
    QTest::addColumn<int>("selectedTo");
    // Position 9 lies between the n and the g of "sangis". Each hat here replaces one letter by
    // one letter, so the caret's number does not change.
    QTest::newRow("whole text, caret kept")
        << "Cu vi sangis gin?\nJes." << 9 << 9 << "Ĉu vi ŝanĝis ĝin?\nJes." << 9 << 9;
    // Position 4 is just before "vi". "Chu" shrinks to "Ĉu", so the same place in the text is now
    // position 3.
    QTest::newRow("h-system, caret after a pair")
        << "Chu vi shatas ghin?" << 4 << 4 << "Ĉu vi ŝatas ĝin?" << 3 << 3;
    QTest::newRow("only the selection") << "cu cu cu" << 3 << 5 << "cu ĉu cu" << 3 << 5;
    QTest::newRow("nothing to change") << "saluton" << 3 << 3 << "saluton" << 3 << 3;
}

void TestDictionaryTools::hats()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QFETCH(int, selectedFrom);
    QFETCH(int, selectedTo);

    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(text);
    select(memo, anchor, position);
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    QAction *hats = actionNamed(*menu, restoreHatsItem());
    // It says what it leaves alone, in Esperanto.
    QCOMPARE(hats->toolTip(), DictionaryTools::whatHatsLeaveAlone());
    QVERIFY(hats->toolTip().contains(u"retadresoj"_qs));
    hats->trigger();
    QVERIFY(commandEnded(*form.Memo1));

    QCOMPARE(memo.toPlainText(), expected);
    QCOMPARE(memo.textCursor().selectionStart(), selectedFrom);
    QCOMPARE(memo.textCursor().selectionEnd(), selectedTo);
    // setPlainText clears the undo history, so an undo step can come from the command alone. A
    // text with nothing to change must not gain an empty step.
    QCOMPARE(memo.document()->isUndoAvailable(), expected != text);
}

void TestDictionaryTools::hatsAreOneUndoStepAndWritingGoesOn()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, u"chu vi shatas"_qs);
    restoreHatsByMenu(*form);
    QTest::keyClicks(&memo, u" gin"_qs);

    QCOMPARE(memo.toPlainText(), u"ĉu vi ŝatas gin"_qs);
    // The first undo takes back the typing after the command and the second takes back all the
    // hats at once. This shows that the later typing was not merged into the command's step.
    memo.undo();
    QCOMPARE(memo.toPlainText(), u"ĉu vi ŝatas"_qs);
    memo.undo();
    QCOMPARE(memo.toPlainText(), u"chu vi shatas"_qs);
}

// The menu's command and velnoro-convert --hats read a text alike, to the
// byte: real messages without their hats, English lines among them, and
// lines that keep their hats.
void TestDictionaryTools::hatsAreTheFiltersBytes()
{
    QFile messages(QStringLiteral(VELNORO_TEST_DATA_DIR "/messages-eo.txt"));
    QFile english(QStringLiteral(VELNORO_TEST_DATA_DIR "/messages-en.txt"));
    QVERIFY(messages.open(QIODevice::ReadOnly) && english.open(QIODevice::ReadOnly));
    const QStringList eo = QString::fromUtf8(messages.readAll()).split(u'\n');
    const QStringList en = QString::fromUtf8(english.readAll()).split(u'\n');
    QStringList lines;
    // The text area writes no-break spaces as spaces: such lines are left out.
    for (qsizetype i = 1; i < std::min(eo.size(), en.size()) && lines.size() < 6000; i += 7) {
        // Takes all that follows the second tab. The line with the same index is read from both
        // files, which is why the loop stops at the shorter one.
        const QString message = eo[i].section(u'\t', 2);
        if (message.contains(QChar::Nbsp) || en[i].contains(QChar::Nbsp))
            continue;
        // Lines at an index divisible by 3 keep their hats and the others lose them: of the first
        // indexes 1, 8 and 15, only 15 keeps them. Each pass adds an Esperanto and an English
        // line, so 6000 lines take 3000 passes.
        lines << (i % 3 == 0 ? message : withoutHats(message)) << en[i].section(u'\t', 2);
    }
    const QString text = lines.join(u'\n');

    TForm1 form;
    form.Memo1->setPlainText(text);
    restoreHatsByMenu(form);

    QProcess filter;
    filter.start(QStringLiteral(VELNORO_CONVERT), {u"--hats"_qs});
    QVERIFY(filter.waitForStarted());
    filter.write(text.toUtf8());
    // Closing the channel marks the end of the input; a filter that reads up to that end would
    // otherwise wait until the timeout.
    filter.closeWriteChannel();
    QVERIFY(filter.waitForFinished(120000));
    QCOMPARE(filter.exitCode(), 0);
    const QByteArray fromFilter = filter.readAllStandardOutput();
    // Makes sure that the filter changed something, so that the comparison below cannot succeed on
    // two untouched texts.
    QVERIFY(fromFilter != text.toUtf8());
    QCOMPARE(form.Memo1->toPlainText().toUtf8(), fromFilter);
}

void TestDictionaryTools::markedWordOffersItsReadings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("word"); // where the menu opens
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("chosen"); // the text once the first is chosen
    QTest::newRow("a word left as typed") << "li lavis sin"
                                          << "li lavis sin"
                                          << "sin" << QStringList{u"ŝin"_qs} << "li lavis ŝin";
    QTest::newRow("a reading chosen, the word as typed offered")
        << "Mi vidis pagon sin."
        << "Mi vidis paĝon sin."
        << "paĝon" << QStringList{u"pagon"_qs} << "Mi vidis pagon sin.";
    QTest::newRow("the h-system") << "Li estas malsaghulo, kaj shi ankau."
                                  << "Li estas malsaĝulo, kaj ŝi ankaŭ."
                                  << "malsaĝulo" << QStringList{u"malsaghulo"_qs}
                                  << "Li estas malsaghulo, kaj ŝi ankaŭ.";
}

// A marked word offers every reading but the one the text shows, the word
// as typed among them; the one chosen replaces it as one undo step, and
// the mark goes.
void TestDictionaryTools::markedWordOffersItsReadings()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    QFETCH(QString, word);
    QFETCH(QStringList, offered);
    QFETCH(QString, chosen);
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(typed);
    restoreHatsByMenu(form);
    QCOMPARE(memo.toPlainText(), restored);
    // The marks may be drawn after the command has ended, so this keeps running the event loop
    // until they are there.
    QTRY_VERIFY(dotted(memo).contains(word));

    // indexOf gives the word's first letter, and one more puts the point inside it: "sin" in "li
    // lavis sin" begins at 9, so the menu opens at 10.
    const std::unique_ptr<QMenu> menu(menuAtWord(form, int(restored.indexOf(word)) + 1));
    const QList<QAction *> actions = menu->actions();
    QStringList readings;
    for (QAction *action : actions) {
        // The object name picks the readings out from the menu's other items, whatever their texts
        // are.
        if (action->objectName() == u"reading")
            readings << action->text();
    }
    QCOMPARE(readings, offered);
    QCOMPARE(actions.first()->text(), offered.first());
    actions.first()->trigger();
    QCOMPARE(memo.toPlainText(), chosen);
    QTRY_VERIFY(!dotted(memo).contains(word));
    // One undo must lead back to the text with its hats restored, not to the text as typed, so the
    // choice is a step of its own after the command's.
    memo.undo();
    QCOMPARE(memo.toPlainText(), restored);
}

// On a selection, the marks stand on the selection's words, wherever it
// starts.
void TestDictionaryTools::marksOfASelectionStandOnItsWords()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    setTextAndSelection(memo, u"sin kaj pagon sin"_qs, 8, 17);
    restoreHatsByMenu(form);
    QCOMPARE(memo.toPlainText(), u"sin kaj paĝon sin"_qs);
    QTRY_COMPARE(dotted(memo), QStringList({u"paĝon"_qs, u"sin"_qs}));
    QList<int> starts;
    for (const WordUnderlines::Drawn &drawn : drawnUnderlines(memo))
        starts << drawn.word.selectionStart();
    QCOMPARE(starts, QList<int>({8, 14}));
}

void TestDictionaryTools::markGoesWhenItsWordIsEdited()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(u"sin kaj ago"_qs);
    restoreHatsByMenu(form);
    QTRY_COMPARE(dotted(memo), QStringList({u"sin"_qs, u"ago"_qs}));

    QTextCursor cursor(memo.document());
    // Position 3 is right behind "sin". The letter added there touches the word and makes it
    // "sino", so its mark has to go although none of its old letters changed.
    cursor.setPosition(3);
    cursor.insertText(u"o"_qs);
    QTRY_COMPARE(dotted(memo), QStringList{u"ago"_qs});
    // Text before a mark moves it, and it stays.
    cursor.setPosition(0);
    cursor.insertText(u"Jes, "_qs);
    QTRY_COMPARE(dotted(memo), QStringList{u"ago"_qs});
    // The text is now "Jes, sino kaj ago", 17 characters long, so 16 is inside "ago". The menu
    // there shows that the moved mark still knows its readings.
    const std::unique_ptr<QMenu> menu(menuAtWord(form, int(memo.toPlainText().size()) - 1));
    QCOMPARE(menu->actions().first()->text(), u"aĝo"_qs);
}

void TestDictionaryTools::spellCheckUnderlinesAndSuggests()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, u"Mi sxatas cxiuj CJK mp3"_qs);
    // Lets pending events run first, so that underlines drawn late would be noticed while the
    // check is still off.
    QTest::qWait(0);
    QVERIFY(waved(memo).isEmpty());

    turnSpellCheckOn(*form);
    // "CJK" and "mp3" are not underlined here nor in any list below, even after the caret has left
    // "mp3".
    QTRY_COMPARE(waved(memo), QStringList({u"sxatas"_qs, u"cxiuj"_qs}));
    // Position 12 is the i of "cxiuj", which starts at 10.
    const std::unique_ptr<QMenu> menu(menuAtWord(*form, 12));
    QCOMPARE(menu->actions().first()->text(), u"ĉiuj"_qs);
    QVERIFY(actionNamed(*menu, fromCatalogue("DictionaryTools", "&Ignore")));
    menu->actions().first()->trigger();
    QCOMPARE(memo.toPlainText(), u"Mi sxatas ĉiuj CJK mp3"_qs);
    QTRY_COMPARE(waved(memo), QStringList{u"sxatas"_qs});

    // Typing on is checked word by word: half a word at the caret is no
    // word yet, and is checked once the caret leaves it.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, u" gxi"_qs);
    // The expected list is the one already shown, so a waiting comparison would succeed at once.
    // The events are run first to give a premature underline its chance to appear.
    QCoreApplication::processEvents();
    QCOMPARE(waved(memo), QStringList{u"sxatas"_qs});
    QTest::keyClick(&memo, Qt::Key_Space);
    QTRY_COMPARE(waved(memo), QStringList({u"sxatas"_qs, u"gxi"_qs}));
    QTest::keyClicks(&memo, u"bonvoul"_qs);
    // The caret moves to before the l, still inside the word. That is enough to have it checked,
    // since the caret no longer stands where letters are being added.
    QTest::keyClick(&memo, Qt::Key_Left);
    QTRY_COMPARE(waved(memo), QStringList({u"sxatas"_qs, u"gxi"_qs, u"bonvoul"_qs}));
}

void TestDictionaryTools::ignoredWordStaysIgnored()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(u"Zamenhofumo bonvoul"_qs);
    turnSpellCheckOn(form);
    QTRY_COMPARE(waved(memo), QStringList({u"Zamenhofumo"_qs, u"bonvoul"_qs}));
    const std::unique_ptr<QMenu> menu(menuAtWord(form, 3));
    actionNamed(*menu, fromCatalogue("DictionaryTools", "&Ignore"))->trigger();
    QTRY_COMPARE(waved(memo), QStringList{u"bonvoul"_qs});
    QCOMPARE(memo.toPlainText(), u"Zamenhofumo bonvoul"_qs);
    // Ignoring a word is not an edit: the text stays the same and there is nothing to undo.
    QVERIFY(!memo.document()->isUndoAvailable());
    // The same word in a new place must stay without an underline, because ignoring applies to the
    // word and not to one occurrence.
    memo.appendPlainText(u"Zamenhofumo"_qs);
    QTRY_COMPARE(waved(memo), QStringList{u"bonvoul"_qs});
}

// A long text: the underlines are those of the lines shown, and follow the
// view as it scrolls.
void TestDictionaryTools::onlyTheShownTextIsChecked()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << u"linio %1 cxiuj"_qs.arg(i);
    memo.setPlainText(lines.join(u'\n'));
    turnSpellCheckOn(*form);
    QTRY_VERIFY(!waved(memo).isEmpty());
    QVERIFY(waved(memo).size() < 200);
    QCOMPARE(drawnUnderlines(memo).first().word.block().blockNumber(), 0);

    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
    QTRY_COMPARE(drawnUnderlines(memo).last().word.block().blockNumber(), 4999);
    QVERIFY(waved(memo).size() < 200);
}

namespace {

// Stands in for the real dictionary and looks in a folder that is not there. It is static because
// a reference to it is handed out and must outlive the call.
const EoDictionary &noDictionary()
{
    static const EoDictionary dictionary({u"/nonexistent/velnoro-dictionaries"_qs});
    return dictionary;
}

// The texts of the message boxes that `act` opens, each closed once read.
QStringList messagesOf(const std::function<void()> &act)
{
    QStringList messages;
    QTimer closer;
    // A modal box keeps act() from returning while its own event loop runs, and the timer still
    // fires within that loop. Every 10 ms it looks for such a box, notes its text and accepts it,
    // which lets act() go on. Without it the test would hang at the first message.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->accept();
        }
    });
    closer.start(10);
    act();
    return messages;
}

} // namespace

// Both orders are tried because the two commands share the one message: whichever comes first
// shows it, and the other then stays silent.
void TestDictionaryTools::noDictionarySaysSoOnce_data()
{
    QTest::addColumn<bool>("hatsFirst");
    QTest::newRow("hats first") << true;
    QTest::newRow("the spell-check first") << false;
}

// Without the dictionary, the first command used says so in Esperanto, and
// where it was looked for; neither command acts, and their items say why
// from then on.
void TestDictionaryTools::noDictionarySaysSoOnce()
{
    QFETCH(bool, hatsFirst);
    TMemo memo;
    DictionaryTools tools(memo, &noDictionary());
    memo.setPlainText(u"Cu vi sxatas gin?"_qs);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const auto item = [&](QMenu &menu, const char *name) {
        for (QAction *action : menu.actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        return static_cast<QAction *>(nullptr);
    };

    QMenu first;
    tools.addCommands(first);
    const QStringList said =
        messagesOf([&] { item(first, hatsFirst ? "restoreHats" : "checkSpelling")->trigger(); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(u"bezonas la vortaron de Esperanto"_qs),
             qPrintable(said.first()));
    QVERIFY(said.first().contains(u"/nonexistent/velnoro-dictionaries"_qs));
    QVERIFY(said.first().contains(u"Ĉapeligi laŭ la vortaro"_qs));
    QCOMPARE(memo.toPlainText(), u"Cu vi sxatas gin?"_qs);
    QVERIFY(!tools.spellCheck().isOn());

    QMenu then;
    tools.addCommands(then);
    QAction *hats = item(then, "restoreHats");
    QAction *spelling = item(then, "checkSpelling");
    QCOMPARE(
        plainText(*hats),
        fromCatalogue("MissingDictionary", "Put hats back from the dictionary (no dictionary)"));
    QCOMPARE(plainText(*spelling),
             fromCatalogue("MissingDictionary", "Check spelling (no dictionary)"));
    QVERIFY(!hats->isEnabled() && !spelling->isEnabled());
    QVERIFY(hats->toolTip().contains(u"/nonexistent/velnoro-dictionaries"_qs));
    QVERIFY(messagesOf([&] {
                hats->trigger();
                spelling->trigger();
                tools.restoreHats();
            }).isEmpty());
    QCOMPARE(memo.toPlainText(), u"Cu vi sxatas gin?"_qs);
    QVERIFY(!tools.spellCheck().isOn());
    QVERIFY(drawnUnderlines(memo).isEmpty());
}

QTEST_MAIN(TestDictionaryTools)
#include "tst_dictionarytools.moc"
