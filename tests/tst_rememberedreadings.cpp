// Readings remembered while a text is read: each word is read once, for
// each way of typing, until more words than the most are remembered.
#include "rememberedreadings.h"

#include <QTest>

namespace {

// Knows "ŝi" alone, as a word met in text, and counts how often it is asked.
class CountingKnowledge final : public WordKnowledge
{
public:
    bool knows(const QString &word) const override
    {
        ++asked;
        return word == u"ŝi";
    }
    qint64 count(const QString &word) const override { return word == u"ŝi" ? 10 : 0; }

    mutable qsizetype asked = 0;
};

} // namespace

class TestRememberedReadings : public QObject
{
    Q_OBJECT

private slots:
    void eachWordReadOnce();
    void forgottenBeyondTheMost();
};

void TestRememberedReadings::eachWordReadOnce()
{
    CountingKnowledge knowledge;
    RememberedReadings readings(knowledge);
    const QString text = u"si si"_qs;
    QCOMPARE(readings.of(QStringView(text).first(2), Typed::BareOrHSystem).chosen, u"ŝi"_qs);
    const qsizetype once = knowledge.asked;
    QVERIFY(once > 0);
    // The same word elsewhere in the text, and the text gone.
    QCOMPARE(readings.of(QStringView(text).last(2), Typed::BareOrHSystem).chosen, u"ŝi"_qs);
    QCOMPARE(readings.of(QString(u"si"_qs), Typed::BareOrHSystem).chosen, u"ŝi"_qs);
    QCOMPARE(knowledge.asked, once);
    // In the h-system a bare s is itself: read anew.
    QCOMPARE(readings.of(u"si", Typed::HSystem).chosen, u"si"_qs);
    QVERIFY(knowledge.asked > once);
}

void TestRememberedReadings::forgottenBeyondTheMost()
{
    CountingKnowledge knowledge;
    RememberedReadings readings(knowledge, 2);
    for (const QStringView word : {u"si", u"ci", u"gi"})
        readings.of(word, Typed::BareOrHSystem);
    readings.forgetIfFull();
    const qsizetype before = knowledge.asked;
    readings.of(u"si", Typed::BareOrHSystem);
    QVERIFY2(knowledge.asked > before, "three words are more than the most, two: all forgotten");

    const qsizetype kept = knowledge.asked;
    readings.forgetIfFull(); // one word remembered: kept
    readings.of(u"si", Typed::BareOrHSystem);
    QCOMPARE(knowledge.asked, kept);
}

QTEST_GUILESS_MAIN(TestRememberedReadings)
#include "tst_rememberedreadings.moc"
