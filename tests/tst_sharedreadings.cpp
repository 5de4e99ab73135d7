// Readings shared by the threads that read one text: a word read anew on
// one thread is not read again on another, the readings are readWord's, and
// beyond the most words some are forgotten.
#include "sharedreadings.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Knows "ŝi", "ĉi" and "ĝi", as words met in text, and counts how often it is
// asked, from any thread.
class CountingKnowledge final : public WordKnowledge
{
public:
    bool knows(const QString &word) const override
    {
        ++asked;
        return word == u"ŝi" || word == u"ĉi" || word == u"ĝi";
    }
    qint64 count(const QString &word) const override { return knows(word) ? 10 : 0; }

    mutable std::atomic<qsizetype> asked = 0;
};

const QStringList someWords = {u"si"_qs, u"ci"_qs, u"gi"_qs, u"Si"_qs, u"sia"_qs, u"cia"_qs};

} // namespace

class TestSharedReadings : public QObject
{
    Q_OBJECT

private slots:
    void readOnceForAllThreads();
    void sameAsReadWord_data();
    void sameAsReadWord();
    void sameFromManyThreadsAtOnce();
    void someForgottenBeyondTheMost();
};

void TestSharedReadings::readOnceForAllThreads()
{
    CountingKnowledge knowledge;
    SharedReadings shared(knowledge, 1000);
    std::thread([&] {
        for (const QString &word : someWords)
            shared.of(word, Typed::BareOrHSystem);
    }).join();
    const qsizetype once = knowledge.asked;
    QVERIFY(once > 0);
    std::thread([&] {
        for (const QString &word : someWords)
            shared.of(word, Typed::BareOrHSystem);
    }).join();
    QCOMPARE(knowledge.asked.load(), once);
    // The h-system reads a bare s as itself: a reading of its own.
    QCOMPARE(shared.of(u"si"_qs, Typed::HSystem).chosen, u"si"_qs);
    QVERIFY(knowledge.asked > once);
}

void TestSharedReadings::sameAsReadWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Typed>("typed");
    QTest::newRow("bare, one reading a word") << u"si"_qs << Typed::BareOrHSystem;
    QTest::newRow("bare, capital") << u"Ci"_qs << Typed::BareOrHSystem;
    QTest::newRow("h-system pair") << u"chi"_qs << Typed::HSystem;
    QTest::newRow("no reading a word") << u"sxi"_qs << Typed::BareOrHSystem;
}

void TestSharedReadings::sameAsReadWord()
{
    QFETCH(QString, word);
    QFETCH(Typed, typed);
    CountingKnowledge knowledge;
    SharedReadings shared(knowledge, 1000);
    const WordReading expected = readWord(word, knowledge, typed);
    for (int time = 0; time < 2; ++time) { // worked out, then remembered
        const WordReading reading = shared.of(word, typed);
        QCOMPARE(reading.chosen, expected.chosen);
        QCOMPARE(reading.known, expected.known);
        QCOMPARE(reading.isWord, expected.isWord);
        QCOMPARE(reading.ambiguous, expected.ambiguous);
        QCOMPARE(reading.knownByCountsAlone, expected.knownByCountsAlone);
    }
}

void TestSharedReadings::sameFromManyThreadsAtOnce()
{
    CountingKnowledge knowledge;
    SharedReadings shared(knowledge, 4); // forgetting as they read, too
    std::vector<QStringList> chosen(8);
    std::vector<std::thread> threads;
    for (size_t thread = 0; thread < chosen.size(); ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 200; ++round) {
                for (const QString &word : someWords)
                    chosen[thread].append(shared.of(word, Typed::BareOrHSystem).chosen);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QStringList expected;
    for (int round = 0; round < 200; ++round) {
        for (const QString &word : someWords)
            expected.append(readWord(word, knowledge).chosen);
    }
    for (const QStringList &read : chosen)
        QCOMPARE(read, expected);
}

void TestSharedReadings::someForgottenBeyondTheMost()
{
    CountingKnowledge knowledge;
    SharedReadings shared(knowledge, 16); // one word in each of its parts
    QStringList words;
    for (char16_t first = u'a'; first <= u'z'; ++first)
        words.append(QString(QChar(first)) + u"si"_qs);
    for (const QString &word : std::as_const(words))
        shared.of(word, Typed::BareOrHSystem);
    const qsizetype before = knowledge.asked;
    for (const QString &word : std::as_const(words))
        shared.of(word, Typed::BareOrHSystem);
    QVERIFY2(knowledge.asked > before, "26 words are more than the most, 16: some read anew");
}

QTEST_GUILESS_MAIN(TestSharedReadings)
#include "tst_sharedreadings.moc"
