// F7 and Shift+F7 through the words marked with several readings: each
// selected in turn with the menu of its readings open at it, on from the
// last to the first, and nothing where there is no mark.
#include "ambiguouswords.h"
#include "dictionarytools.h"
#include "formtesting.h"
#include "tform1.h"
#include "translator.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

class TestMarkStepping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsThroughTheMarks_data();
    void stepsThroughTheMarks();
    void aReadingChosenFromTheMenuItOpens();
    void withoutMarksNothingHappens();
};

namespace {

// What pressing the key showed: whether a menu opened, the readings it
// offered, and the word selected while it was open. The menu is closed, or
// `choose` (if given) chooses an item of it.
struct Shown
{
    bool menu = false;
    QStringList readings;
    QString selected;
};

Shown press(TForm1 &form, Qt::KeyboardModifiers modifiers,
            const std::function<void(QMenu &)> &choose = {})
{
    Shown shown;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, &form, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown.menu = true;
        shown.selected = form.Memo1->textCursor().selectedText();
        for (QAction *action : actionsOf(*menu)) {
            if (action->objectName() == u"reading")
                shown.readings << plainText(*action);
        }
        if (choose)
            choose(*menu);
        menu->close();
    });
    look.start(0);
    QTest::keyClick(form.Memo1, Qt::Key_F7, modifiers);
    QCoreApplication::processEvents();
    return shown;
}

} // namespace

void TestMarkStepping::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestMarkStepping::stepsThroughTheMarks_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys"); // F7 as >, Shift+F7 as <
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("forward from the start, and round")
        << 0 << ">>>" << QStringList({"sin", "ago", "sin"});
    QTest::newRow("back from the start goes to the last")
        << 0 << "<<" << QStringList({"ago", "sin"});
    QTest::newRow("forward from the middle") << 5 << ">" << QStringList{"ago"};
    QTest::newRow("back from the middle") << 5 << "<" << QStringList{"sin"};
    QTest::newRow("there and back") << 0 << "><>" << QStringList({"sin", "ago", "sin"});
    QTest::newRow("from inside a marked word, on to the next") << 1 << ">" << QStringList{"ago"};
}

void TestMarkStepping::stepsThroughTheMarks()
{
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QStringList, selected);
    TForm1 form;
    form.Memo1->setPlainText(u"sin kaj ago"_qs);
    restoreHatsByMenu(form);
    QTRY_COMPARE(form.dictionaryTools().ambiguousWords().count(), 2);
    QTextCursor cursor(form.Memo1->document());
    cursor.setPosition(caret);
    form.Memo1->setTextCursor(cursor);
    QStringList seen;
    for (const QChar key : keys) {
        const Shown shown = press(form, key == u'>' ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY(shown.menu);
        seen << shown.selected;
        // The menu at the word offers its other reading.
        QCOMPARE(shown.readings, QStringList{shown.selected == u"sin" ? u"ŝin"_qs : u"aĝo"_qs});
    }
    QCOMPARE(seen, selected);
    QCOMPARE(form.Memo1->toPlainText(), u"sin kaj ago"_qs);
}

void TestMarkStepping::aReadingChosenFromTheMenuItOpens()
{
    TForm1 form;
    form.Memo1->setPlainText(u"sin kaj ago"_qs);
    restoreHatsByMenu(form);
    QTRY_COMPARE(form.dictionaryTools().ambiguousWords().count(), 2);
    form.Memo1->moveCursor(QTextCursor::End);
    press(form, Qt::ShiftModifier, [](QMenu &menu) {
        for (QAction *action : actionsOf(menu)) {
            if (action->objectName() == u"reading")
                action->trigger();
        }
    });
    QTRY_COMPARE(form.Memo1->toPlainText(), u"sin kaj aĝo"_qs);
    // On to the mark that is left, from where the writer is.
    QCOMPARE(press(form, Qt::NoModifier).selected, u"sin"_qs);
}

void TestMarkStepping::withoutMarksNothingHappens()
{
    TForm1 form;
    form.Memo1->setPlainText(u"saluton al vi"_qs);
    QTextCursor cursor(form.Memo1->document());
    cursor.setPosition(3);
    form.Memo1->setTextCursor(cursor);
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        QVERIFY(!press(form, modifiers).menu);
        QCOMPARE(form.Memo1->toPlainText(), u"saluton al vi"_qs);
        QCOMPARE(form.Memo1->textCursor().position(), 3);
        QVERIFY(!form.Memo1->textCursor().hasSelection());
    }
}

QTEST_MAIN(TestMarkStepping)
#include "tst_markstepping.moc"
