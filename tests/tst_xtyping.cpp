// Typing in the x-system: the letters as the x's are typed, by the
// conversion's rules; undo, pastes, F-keys and input methods; the mode's
// switch, its shortcut and its signs.
#include "formtesting.h"
#include "tform1.h"
#include "tmemo.h"
#include "translator.h"
#include "xsystem.h"
#include "xtyping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// Switches the mode on through the memo's menu, as a user would. The mode must be off beforehand,
// because triggering the item toggles it. The menu is made for this call and is deleted at its
// end, so the item must not be kept.
void switchOn(TForm1 &form)
{
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    QAction *item = actionNamed(*menu, typeInXSystemItem());
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(form.xTyping().isOn());
}

// Types keys as a writer does, mending on the way: "\b" is Backspace, "⌦"
// Delete, "←" and "→" the arrow keys, "⇤" Home.
void typeMending(QWidget &memo, const QString &keys)
{
    // Going through the string one QChar at a time works because each sign used for a key is a
    // single UTF-16 code unit.
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case u'\b':
            QTest::keyClick(&memo, Qt::Key_Backspace);
            break;
        case u'⌦':
            QTest::keyClick(&memo, Qt::Key_Delete);
            break;
        case u'←':
            QTest::keyClick(&memo, Qt::Key_Left);
            break;
        case u'→':
            QTest::keyClick(&memo, Qt::Key_Right);
            break;
        case u'⇤':
            QTest::keyClick(&memo, Qt::Key_Home);
            break;
        default:
            QTest::keyClicks(&memo, QString(key));
        }
    }
}

} // namespace

class TestXTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typed_data();
    void typed();
    void mended_data();
    void mended();
    void addressesAsTyped_data();
    void addressesAsTyped();
    void offTypesAsItIs();
    void undoGivesThePairBack_data();
    void undoGivesThePairBack();
    void undoGivesThePairBackInAWordBefore();
    void pastedTextIsLeftAlone();
    void fKeysAndConversionsAsBefore();
    void inputMethodCommits();
    void shortcutAndSigns();
};

// QTest runs this once before the other slots. The Esperanto texts must be in place before a form
// is made, since shortcutAndSigns looks for an Esperanto word in the memo's description.
void TestXTyping::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestXTyping::typed_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("pair") << "cx"
                          << "ĉ";
    QTest::newRow("capital") << "Cx"
                             << "Ĉ";
    QTest::newRow("capitals") << "CX"
                              << "Ĉ";
    // The a before ux is needed: straight after the s pair, ux would stay as it is, which the next
    // row shows.
    QTest::newRow("all six") << "cxgxhxjxsxaux"
                             << "ĉĝĥĵŝaŭ";
    QTest::newRow("ux after a letter made so") << "sxux"
                                               << "ŝux";
    // The second x takes back the letter that the first one made: c, then ĉ, then cx.
    QTest::newRow("doubled x gives the pair") << "cxx"
                                              << "cx";
    QTest::newRow("three x") << "cxxx"
                             << "ĉx";
    QTest::newRow("ux after a consonant") << "Linux"
                                          << "Linux";
    // By the conversion's rules, dux and duxx both read as dux, and only the third x makes dŭ.
    QTest::newRow("ŭ after a consonant") << "duxxx"
                                         << "dŭ";
    QTest::newRow("ux after a vowel") << "aux"
                                      << "aŭ";
    QTest::newRow("x alone") << "xx"
                             << "xx";
    QTest::newRow("sentence") << "Cxu vi sxatas gxin? Linux"
                              << "Ĉu vi ŝatas ĝin? Linux";
    QTest::newRow("capitals stay") << "LINUX FLUX"
                                   << "LINUX FLUX";
    QTest::newRow("capital ŭ after a consonant") << "DUXXX"
                                                 << "DŬ";
}

// Typed key by key, the text is what the conversion makes of the keys.
void TestXTyping::typed()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QTest::keyClicks(form->Memo1, keys);
    QCOMPARE(form->Memo1->toPlainText(), text);
    // Checks the row itself against the conversion, so the table cannot drift away from the rules
    // that typing has to follow.
    QCOMPARE(text, fromXSystem(keys));
}

void TestXTyping::mended_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("a typo taken back") << "Mi mango\bxi"
                                       << "Mi manĝi";
    QTest::newRow("the wrong letter before the x") << "sz\bxatas"
                                                   << "ŝatas";
    QTest::newRow("the doubled x taken back") << "cxx\bx"
                                              << "ĉ";
    QTest::newRow("a made letter taken back") << "ĉ\bcxu"
                                              << "ĉu";
    QTest::newRow("the last letter deleted") << "mango←⌦xi"
                                             << "manĝi";
    QTest::newRow("arrows away and back") << "mang←←→→xi"
                                          << "manĝi";
    QTest::newRow("the missing x typed inside the word") << "sato⇤→x"
                                                         << "ŝato";
    QTest::newRow("a letter deleted inside the word") << "sxzangxi←←←←←⌦"
                                                      << "ŝanĝi";
    QTest::newRow("ux after a consonant, mended") << "Linuz\bx"
                                                  << "Linux";
    QTest::newRow("back over the space into the word before") << "Mi mangi \b\bxi kaj"
                                                              << "Mi manĝi kaj";
    QTest::newRow("and over a word after it") << "mango vi\b\b\b\bxi"
                                              << "manĝi";
    QTest::newRow("back to a made letter") << "cxu \b\bx"
                                           << "cx";
    QTest::newRow("back in a word finished before") << "ac eti⇤→→x"
                                                    << "aĉ eti";
    QTest::newRow("back in the word before") << "pac vi⇤→→→x"
                                             << "paĉ vi";
    QTest::newRow("a capital, back") << "Cu vi⇤→x"
                                     << "Ĉu vi";
    QTest::newRow("x back after the pair's x") << "cxx vi⇤→→x"
                                               << "cxx vi";
    QTest::newRow("ux back after a consonant") << "nu vi⇤→→x"
                                               << "nux vi";
    QTest::newRow("ŭ back after a vowel") << "au vi⇤→→x"
                                          << "aŭ vi";
    QTest::newRow("back in an option") << "--cache vi⇤→→→→→x"
                                       << "--cacxhe vi";
    QTest::newRow("back in a path") << "/usr/s vi⇤→→→→→→x"
                                    << "/usr/sx vi";
    QTest::newRow("back in a file name") << "foo.js vi⇤→→→→→→x"
                                         << "foo.jsx vi";
    QTest::newRow("back in an address") << "ana@example.co vi⇤→→→→→→→→→→→→→→x"
                                        << "ana@example.cox vi";
}

// Backspace, Delete, arrows and a key inside the word: the word typed reads
// on as the x-system of what it shows, and the next x works.
void TestXTyping::mended()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    // A ĉ in a row stands for the keys c and x, so it is spelt out before typing.
    typeMending(*form->Memo1, keys.replace(u"ĉ"_qs, u"cx"_qs));
    QCOMPARE(form->Memo1->toPlainText(), text);
}

void TestXTyping::addressesAsTyped_data()
{
    QTest::addColumn<QString>("before"); // pasted before the typing
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("web address") << ""
                                 << "Vidu https://example.org/cxefpagxo kaj"
                                 << "Vidu https://example.org/cxefpagxo kaj";
    // Until the @ comes, the start of the word is ordinary text whose pairs convert. Once the word
    // is an address, the letters already made have to turn back into the keys typed.
    QTest::newRow("an e-mail address, its @ after the x") << ""
                                                          << "sxako.cxambro@example.com, cxu?"
                                                          << "sxako.cxambro@example.com, ĉu?";
    QTest::newRow("a file name") << ""
                                 << "Malfermu cxapo.txt."
                                 << "Malfermu cxapo.txt.";
    // The typed part alone would convert. It stays because it continues the pasted address, so the
    // whole word in the memo decides and not just the keys.
    QTest::newRow("an address pasted, typed on") << "https://example.org/"
                                                 << "cxefpagxo"
                                                 << "cxefpagxo";
    // The space ends the address, so the same sxi that stayed at its start converts behind it.
    QTest::newRow("mended inside an address") << ""
                                              << "sxi@example.orgg\b sxi"
                                              << "sxi@example.org ŝi";
}

// A word that the conversion leaves alone reads as its keys, even where it
// became an address only after its first x.
void TestXTyping::addressesAsTyped()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    // Goes in without key presses and leaves the cursor behind it, so the keys typed next continue
    // the same word.
    form->Memo1->insertPlainText(before);
    typeMending(*form->Memo1, keys);
    QCOMPARE(form->Memo1->toPlainText(), before + text);
}

// The only typing test that never switches the mode on: a new form starts with it off, and cxu
// stays three letters.
void TestXTyping::offTypesAsItIs()
{
    const auto form = shownForm();
    QVERIFY(form);
    QTest::keyClicks(form->Memo1, u"cxu"_qs);
    QCOMPARE(form->Memo1->toPlainText(), u"cxu"_qs);
}

void TestXTyping::undoGivesThePairBack_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("undos");
    QTest::addColumn<QString>("text");
    // Undo gives sx and not s: the x goes into the text first, and replacing the pair is a step of
    // its own.
    QTest::newRow("the pair") << "sx" << 1 << "sx";
    QTest::newRow("the letter typed after it, alone") << "sxi" << 1 << "ŝ";
    // The first undo takes the i, the second turns ŝ back into sx.
    QTest::newRow("then the pair") << "sxi" << 2 << "sx";
    QTest::newRow("a mended word's letter") << "sz\bx" << 1 << "sx";
}

// Ctrl+Z, as the writer presses it: the letter made is an undo step of its
// own, between the typing before and after it.
void TestXTyping::undoGivesThePairBack()
{
    QFETCH(QString, keys);
    QFETCH(int, undos);
    QFETCH(QString, text);
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    typeMending(*form->Memo1, keys);
    for (int i = 0; i < undos; ++i)
        QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->Memo1->toPlainText(), text);
    // Undo ends the word typed: an x typed now is an x.
    QTest::keyClick(form->Memo1, Qt::Key_X);
    // Were the word still being followed, an x after sx would be read as sxx and leave sx, and one
    // after ŝ would give sx as well. Here the x is simply added.
    QCOMPARE(form->Memo1->toPlainText(), text + u'x');
}

// The letter made back in a word is an undo step of its own too.
void TestXTyping::undoGivesThePairBackInAWordBefore()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    typeMending(*form->Memo1, u"ac eti⇤→→x"_qs);
    QCOMPARE(form->Memo1->toPlainText(), u"aĉ eti"_qs);
    QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->Memo1->toPlainText(), u"acx eti"_qs);
}

void TestXTyping::pastedTextIsLeftAlone()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QGuiApplication::clipboard()->setText(u"cx sx c"_qs);
    form->Memo1->paste();
    QCOMPARE(form->Memo1->toPlainText(), u"cx sx c"_qs);
    // An x typed after it reads with the letter before, as typed text does.
    QTest::keyClick(form->Memo1, Qt::Key_X);
    QCOMPARE(form->Memo1->toPlainText(), u"cx sx ĉ"_qs);
}

void TestXTyping::fKeysAndConversionsAsBefore()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QTest::keyClick(form->Memo1, Qt::Key_F6);
    QTest::keyClick(form->Memo1, Qt::Key_X);
    QTest::keyClick(form->Memo1, Qt::Key_F1, Qt::ShiftModifier);
    // F6 gives ĉ and Shift+F1 gives Ŝ. A letter from an F-key does not belong to a typed word, so
    // the x behind it stays; after a typed cx it would have given cx.
    QCOMPARE(form->Memo1->toPlainText(), u"ĉxŜ"_qs);
    form->Memo1->selectAll();
    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    actionNamed(*menu, convertToX())->trigger();
    QVERIFY(commandEnded(*form->Memo1));
    // The ĉ takes one x and the x behind it is doubled, which makes three. The Ŝ has no capital
    // beside it, so its x is small.
    QCOMPARE(form->Memo1->toPlainText(), u"cxxxSx"_qs);
}

// An input method that commits text: its x counts as typed.
void TestXTyping::inputMethodCommits()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    // g and x arrive in separate commits and still make ĝ. The last commit holds two characters at
    // once, and its x stays because n takes no accent.
    for (const QString &commit : {u"g"_qs, u"x"_qs, u"i"_qs, u"nx"_qs}) {
        QInputMethodEvent event;
        event.setCommitString(commit);
        QCoreApplication::sendEvent(form->Memo1, &event);
    }
    QCOMPARE(form->Memo1->toPlainText(), u"ĝinx"_qs);
}

void TestXTyping::shortcutAndSigns()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    QCOMPARE(memo.cursorWidth(), 1);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->xTyping().isOn());
    // The key press is used up by the shortcut and leaves no X in the memo.
    QCOMPARE(memo.toPlainText(), QString());
    QCOMPARE(memo.cursorWidth(), XTyping::caretWidthWhileOn);
    QVERIFY(memo.accessibleDescription().contains(u"x-sistemo"_qs));
    // The menu is made after the switch, so its item has to show the mode's present state. The
    // same shortcut below then switches the mode off, and the caret's width and the description
    // must go back to what they were.
    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    QAction *item = actionNamed(*menu, typeInXSystemItem());
    QVERIFY(item->isChecked());
    QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+Shift+X"_qs));
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!form->xTyping().isOn());
    QCOMPARE(memo.cursorWidth(), 1);
    QVERIFY(memo.accessibleDescription().isEmpty());
}

// Unlike the plain conversion tests, these need a full application object, because they show
// widgets, send key events and use the clipboard.
QTEST_MAIN(TestXTyping)
#include "tst_xtyping.moc"
