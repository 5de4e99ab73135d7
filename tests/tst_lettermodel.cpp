// How much a run of letters looks like the counted words: the letters of
// each form, each after the three before it.
#include "lettermodel.h"
#include "wordcounts.h"

#include <QTest>

#include <cmath>

class TestLetterModel : public QObject
{
    Q_OBJECT

private slots:
    void likelier_data();
    void likelier();
    void caseDoesNotMatter();
    void formsTakenAwayTeachNothing();
    void anyCharacter();
};

namespace {

LetterModel learnt(const QString &forms)
{
    WordCounts counts;
    counts.read(forms);
    LetterModel model;
    model.learn(counts);
    return model;
}

// A few forms, each once, in the counts' own shape.
const QString someForms = u"poŝto\t5\nretpoŝto\t2\nŝtono\t1\ndosiero\t9\nkosto\t3\n"
                          u"aŭto\t4\naŭdio\t2\nlaŭ\t8\nsaŭco\t1\n"_qs;

} // namespace

void TestLetterModel::likelier_data()
{
    QTest::addColumn<QString>("likelier");
    QTest::addColumn<QString>("lessLikely");
    QTest::newRow("a new compound of letters seen") << "poŝtdosiero"
                                                    << "postdosiero";
    QTest::newRow("the letters of a word seen, not another's") << "kosto"
                                                               << "koŝto";
    QTest::newRow("a breve after a, as the counted words have it") << "saŭto"
                                                                   << "sauto";
    QTest::newRow("an ending seen") << "dosiero"
                                    << "dosierx";
}

void TestLetterModel::likelier()
{
    QFETCH(QString, likelier);
    QFETCH(QString, lessLikely);
    const LetterModel model = learnt(someForms);
    QVERIFY(model.logLikelihood(likelier) > model.logLikelihood(lessLikely));
}

void TestLetterModel::caseDoesNotMatter()
{
    const LetterModel model = learnt(someForms);
    QCOMPARE(model.logLikelihood(u"PoŜtDosiero"_qs), model.logLikelihood(u"poŝtdosiero"_qs));
}

// The counts a fold is measured with have its own forms taken away: they
// must leave no trace in the letters either.
void TestLetterModel::formsTakenAwayTeachNothing()
{
    WordCounts counts;
    counts.read(someForms);
    counts.add(u"ŝtono"_qs, -1);
    counts.add(u"poŝto"_qs, -5);
    counts.add(u"retpoŝto"_qs, -2);
    LetterModel model;
    model.learn(counts);
    const LetterModel without =
        learnt(u"dosiero\t9\nkosto\t3\naŭto\t4\naŭdio\t2\nlaŭ\t8\nsaŭco\t1\n"_qs);
    QCOMPARE(model.logLikelihood(u"poŝto"_qs), without.logLikelihood(u"poŝto"_qs));
}

// Letters outside Esperanto's alphabet, digits and marks are read as one
// kind of character; an empty model and an empty word give a number too.
void TestLetterModel::anyCharacter()
{
    const LetterModel model = learnt(someForms);
    QVERIFY(std::isfinite(model.logLikelihood(u"naïve-42 ŵ"_qs)));
    QVERIFY(std::isfinite(model.logLikelihood(u""_qs)));
    QVERIFY(std::isfinite(LetterModel().logLikelihood(u"poŝto"_qs)));
    QVERIFY(model.logLikelihood(u"qqqq"_qs) < model.logLikelihood(u"kosto"_qs));
}

QTEST_APPLESS_MAIN(TestLetterModel)
#include "tst_lettermodel.moc"
