// Edits made to a text: what the result reads, where the caret goes and
// where the marks fall, whatever decided the edits.
#include "textedits.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<TextEdit>)

namespace {

// The marked words of a result as "word: choice|choice", in order.
QStringList marked(const EditedText &result)
{
    QStringList words;
    for (const AmbiguousWord &word : result.ambiguous)
        words << result.text.sliced(word.position, word.length) + u": "_qs +
                word.choices.join(u'|');
    return words;
}

} // namespace

class TestTextEdits : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void caret_data();
    void caret();
};

void TestTextEdits::edits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<TextEdit>>("edits");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("none") << "Cu vi?" << QList<TextEdit>{} << "Cu vi?" << QStringList{};
    QTest::newRow("the first word and the last")
        << "Cu vi sangis" << QList<TextEdit>{{0, 2, u"Ĉu"_qs, {}}, {6, 6, u"ŝanĝis"_qs, {}}}
        << "Ĉu vi ŝanĝis" << QStringList{};
    QTest::newRow("a mark alone leaves the word")
        << "la sin" << QList<TextEdit>{{3, 3, u"sin"_qs, {u"sin"_qs, u"ŝin"_qs}}} << "la sin"
        << QStringList{u"sin: sin|ŝin"_qs};
    QTest::newRow("a mark after h-system pairs, two letters nearer")
        << "Chu vi shanghis sin?"
        << QList<TextEdit>{{0, 3, u"Ĉu"_qs, {}},
                           {7, 8, u"ŝanĝis"_qs, {}},
                           {16, 3, u"sin"_qs, {u"sin"_qs, u"ŝin"_qs}}}
        << "Ĉu vi ŝanĝis sin?" << QStringList{u"sin: sin|ŝin"_qs};
    QTest::newRow("a mark on a word a pair made shorter")
        << "la shin" << QList<TextEdit>{{3, 4, u"ŝin"_qs, {u"ŝin"_qs, u"sin"_qs}}} << "la ŝin"
        << QStringList{u"ŝin: ŝin|sin"_qs};
}

void TestTextEdits::edits()
{
    QFETCH(QString, text);
    QFETCH(QList<TextEdit>, edits);
    QFETCH(QString, result);
    QFETCH(QStringList, marks);
    const EditedText edited = applyEdits(text, edits);
    QCOMPARE(edited.text, result);
    QCOMPARE(marked(edited), marks);
}

void TestTextEdits::caret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<TextEdit>>("edits");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("movedTo");

    const QList<TextEdit> pairs{{0, 3, u"Ĉu"_qs, {}}, {7, 8, u"ŝanĝis"_qs, {}}};
    // "Chu vi shanghis la" becomes "Ĉu vi ŝanĝis la".
    QTest::newRow("before every edit") << "Chu vi shanghis la" << pairs << 0 << 0;
    QTest::newRow("between the letters of a pair") << "Chu vi shanghis la" << pairs << 1 << 1;
    QTest::newRow("after a pair, in its word") << "Chu vi shanghis la" << pairs << 2 << 1;
    QTest::newRow("between edits") << "Chu vi shanghis la" << pairs << 5 << 4;
    QTest::newRow("between two pairs of a word") << "Chu vi shanghis la" << pairs << 11 << 9;
    QTest::newRow("after the last edit") << "Chu vi shanghis la" << pairs << 16 << 13;
    QTest::newRow("at the end") << "Chu vi shanghis la" << pairs << 18 << 15;
    QTest::newRow("at the end, an edit last")
        << "vi shanghis" << QList<TextEdit>{{3, 8, u"ŝanĝis"_qs, {}}} << 11 << 9;
    QTest::newRow("in a word whose replacement does not align")
        << "la abc" << QList<TextEdit>{{3, 3, u"x"_qs, {}}} << 5 << 4;
}

void TestTextEdits::caret()
{
    QFETCH(QString, text);
    QFETCH(QList<TextEdit>, edits);
    QFETCH(int, caret);
    QFETCH(int, movedTo);
    qsizetype place = caret;
    applyEdits(text, edits, &place);
    QCOMPARE(place, movedTo);
}

QTEST_GUILESS_MAIN(TestTextEdits)
#include "tst_textedits.moc"
