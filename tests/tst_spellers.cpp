// Hunspell asked from several threads at once: the answers are one copy's,
// from any thread; no more copies are read than the most; and files that
// hold no Esperanto are refused.
#include "spellers.h"

#include <QTest>

#include <thread>
#include <vector>

namespace {

const QByteArray utf8Affixes = "SET UTF-8\n";
// Hunspell's word list: the count, then the words.
const QByteArray someWords = QStringLiteral("3\nkaj\nŝi\nĉu\n").toUtf8();
const QStringList asked = {u"kaj"_qs, u"ŝi"_qs, u"si"_qs, u"ĉu"_qs, u"cu"_qs, u"ŝia"_qs};

QList<bool> answersOf(const Spellers &spellers)
{
    QList<bool> answers;
    for (const QString &word : asked)
        answers.append(spellers.spell(word.toStdString()));
    return answers;
}

} // namespace

class TestSpellers : public QObject
{
    Q_OBJECT

private slots:
    void answersAsItsWords();
    void refusesWhatIsNoEsperanto_data();
    void refusesWhatIsNoEsperanto();
    void sameAnswersFromManyThreadsAtOnce();
};

void TestSpellers::answersAsItsWords()
{
    Spellers spellers;
    QVERIFY(!spellers.isRead());
    QVERIFY(!spellers.spell("kaj"));
    QString error;
    QVERIFY2(spellers.read(utf8Affixes, someWords, error), qPrintable(error));
    QCOMPARE(spellers.copies(), 1);
    QCOMPARE(answersOf(spellers), QList<bool>({true, true, false, true, false, false}));
}

void TestSpellers::refusesWhatIsNoEsperanto_data()
{
    QTest::addColumn<QByteArray>("affixes");
    QTest::addColumn<QByteArray>("words");
    QTest::newRow("not in UTF-8") << QByteArray("SET ISO8859-3\n") << someWords;
    QTest::newRow("without kaj") << utf8Affixes << QStringLiteral("1\nŝi\n").toUtf8();
    QTest::newRow("no words") << utf8Affixes << QByteArray();
}

void TestSpellers::refusesWhatIsNoEsperanto()
{
    QFETCH(QByteArray, affixes);
    QFETCH(QByteArray, words);
    Spellers spellers;
    QString error;
    QVERIFY(!spellers.read(affixes, words, error));
    QCOMPARE(error, u"Hunspell read no Esperanto from it"_qs);
    QVERIFY(!spellers.isRead());
    QVERIFY(!spellers.spell("kaj"));
    QVERIFY(spellers.suggest("kajj").empty());
}

void TestSpellers::sameAnswersFromManyThreadsAtOnce()
{
    Spellers spellers;
    QString error;
    QVERIFY2(spellers.read(utf8Affixes, someWords, error), qPrintable(error));
    const QList<bool> expected = answersOf(spellers);
    std::vector<QList<QList<bool>>> answers(8);
    std::vector<std::thread> threads;
    for (size_t thread = 0; thread < answers.size(); ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 300; ++round)
                answers[thread].append(answersOf(spellers));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const QList<QList<bool>> &ofOneThread : answers) {
        QCOMPARE(ofOneThread.size(), 300);
        for (const QList<bool> &round : ofOneThread)
            QCOMPARE(round, expected);
    }
    QVERIFY(spellers.copies() >= 1 && spellers.copies() <= Spellers::mostCopies);
}

QTEST_GUILESS_MAIN(TestSpellers)
#include "tst_spellers.moc"
