// Typing in the x-system: the letters as the x's are typed, by the
// conversion's rules; undo, pastes, F-keys and input methods; the mode's
// switch, its shortcut and its signs.
#include "formtesting.h"
#include "textareamenu.h"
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

void switchOn(TForm1 &form)
{
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(form));
    QAction *item = actionNamed(*menu, typeInXSystemItem());
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(form.xTyping().isOn());
}

} // namespace

class TestXTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typed_data();
    void typed();
    void offTypesAsItIs();
    void undoGivesThePairBack();
    void pastedTextIsLeftAlone();
    void fKeysAndConversionsAsBefore();
    void inputMethodCommits();
    void shortcutAndSigns();
};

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
    QTest::newRow("all six") << "cxgxhxjxsxaux"
                             << "ĉĝĥĵŝaŭ";
    QTest::newRow("ux after a letter made so") << "sxux"
                                               << "ŝux";
    QTest::newRow("doubled x gives the pair") << "cxx"
                                              << "cx";
    QTest::newRow("three x") << "cxxx"
                             << "ĉx";
    QTest::newRow("ux after a consonant") << "Linux"
                                          << "Linux";
    QTest::newRow("ŭ after a consonant") << "duxxx"
                                         << "dŭ";
    QTest::newRow("ux after a vowel") << "aux"
                                      << "aŭ";
    QTest::newRow("x alone") << "xx"
                             << "xx";
    QTest::newRow("sentence") << "Cxu vi sxatas gxin? Linux"
                              << "Ĉu vi ŝatas ĝin? Linux";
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
    QCOMPARE(text, fromXSystem(keys));
}

void TestXTyping::offTypesAsItIs()
{
    const auto form = shownForm();
    QVERIFY(form);
    QTest::keyClicks(form->Memo1, u"cxu"_qs);
    QCOMPARE(form->Memo1->toPlainText(), u"cxu"_qs);
}

void TestXTyping::undoGivesThePairBack()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QTest::keyClicks(form->Memo1, u"sx"_qs);
    QCOMPARE(form->Memo1->toPlainText(), u"ŝ"_qs);
    form->Memo1->undo();
    QCOMPARE(form->Memo1->toPlainText(), u"sx"_qs);
    // And the writer goes on: the letter is made again by the next x.
    QTest::keyClick(form->Memo1, Qt::Key_X);
    QCOMPARE(form->Memo1->toPlainText(), u"sxx"_qs);
}

void TestXTyping::pastedTextIsLeftAlone()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QGuiApplication::clipboard()->setText(u"cx sx c"_qs);
    form->Memo1->paste();
    QCOMPARE(form->Memo1->toPlainText(), u"cx sx c"_qs);
    QTest::keyClick(form->Memo1, Qt::Key_X);
    QCOMPARE(form->Memo1->toPlainText(), u"cx sx cx"_qs);
}

void TestXTyping::fKeysAndConversionsAsBefore()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
    QTest::keyClick(form->Memo1, Qt::Key_F6);
    QTest::keyClick(form->Memo1, Qt::Key_X);
    QTest::keyClick(form->Memo1, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(form->Memo1->toPlainText(), u"ĉxŜ"_qs);
    form->Memo1->selectAll();
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(*form));
    actionNamed(*menu, convertToX())->trigger();
    QCOMPARE(form->Memo1->toPlainText(), u"cxxxSx"_qs);
}

// An input method that commits text: its x counts as typed.
void TestXTyping::inputMethodCommits()
{
    const auto form = shownForm();
    QVERIFY(form);
    switchOn(*form);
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
    QCOMPARE(memo.toPlainText(), QString());
    QCOMPARE(memo.cursorWidth(), XTyping::caretWidthWhileOn);
    QVERIFY(memo.accessibleDescription().contains(u"x-sistemo"_qs));
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(*form));
    QAction *item = actionNamed(*menu, typeInXSystemItem());
    QVERIFY(item->isChecked());
    QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+Shift+X"_qs));
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!form->xTyping().isOn());
    QCOMPARE(memo.cursorWidth(), 1);
    QVERIFY(memo.accessibleDescription().isEmpty());
}

QTEST_MAIN(TestXTyping)
#include "tst_xtyping.moc"
