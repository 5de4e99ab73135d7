// The spell-check's judgement of a word and what it offers for one it
// flags, with the real dictionary (myspell-eo): typical typos, and words no
// dictionary knows.
#include "eodictionary.h"
#include "spellingsuggestions.h"

#include <QTest>

class TestSpellingSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void flagged_data();
    void flagged();
    void rightSuggestionFirst();
    void aWordOfAMillionLetters();
};

void TestSpellingSuggestions::initTestCase()
{
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
}

void TestSpellingSuggestions::flagged_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("known") << "ŝanĝi" << false;
    QTest::newRow("hat missing") << "cirkau" << true;
    QTest::newRow("x-system") << "cxiuj" << true;
    QTest::newRow("one letter") << "q" << false;
    QTest::newRow("all capitals") << "CJK" << false;
    QTest::newRow("digits") << "mp3" << false;
    QTest::newRow("compound") << "vortarservilo" << false;
    // A catalogue's access key and a name of code are left to their writers.
    QTest::newRow("an access key") << "ci_am" << false;
    QTest::newRow("a name of code") << "auto_logout" << false;
    // The counted text has words Hunspell rejects, roots cut from compounds
    // ("afiks-") and English: a form met three times or more with an ending
    // is a word, where Hunspell knows no reading of its letters.
    QTest::newRow("not listed, counted often") << "larĝas" << false;
    QTest::newRow("not listed, counted twice") << "alŝargi" << true;
    QTest::newRow("a root counted often, without an ending") << "afiks" << true;
    QTest::newRow("counted often beside a word with hats") << "auto" << true;
}

void TestSpellingSuggestions::flagged()
{
    QFETCH(QString, word);
    QFETCH(bool, flagged);
    QCOMPARE(isFlaggedWord(word, EoDictionary::shared()), flagged);
}

// Twenty typical typos: hats missing or on the wrong letter, x-system
// leftovers, and plain slips. The right word comes first for each.
void TestSpellingSuggestions::rightSuggestionFirst()
{
    const QList<std::pair<QString, QString>> typos{
        {"cxiuj", "ĉiuj"},          {"sxati", "ŝati"},        {"gxardeno", "ĝardeno"},
        {"jxurnalo", "ĵurnalo"},    {"mangxi", "manĝi"},      {"cirkau", "ĉirkaŭ"},
        {"hodiau", "hodiaŭ"},       {"ankau", "ankaŭ"},       {"hierau", "hieraŭ"},
        {"ĉranko", "ŝranko"},       {"ŝambro", "ĉambro"},     {"ŝevalo", "ĉevalo"},
        {"dosierp", "dosiero"},     {"fenestor", "fenestro"}, {"bonvoul", "bonvolu"},
        {"esperanot", "esperanto"}, {"malfremu", "malfermu"}, {"komputilp", "komputilo"},
        {"manĝajo", "manĝaĵo"},     {"sangxi", "ŝanĝi"},
    };
    const EoDictionary &dictionary = EoDictionary::shared();
    QStringList wrong;
    for (const auto &[typo, right] : typos) {
        QVERIFY2(isFlaggedWord(typo, dictionary), qPrintable(typo));
        const QStringList suggestions =
            spellingSuggestions(typo, dictionary, dictionary.spellerSuggestions(typo));
        QVERIFY(suggestions.size() <= 5);
        if (suggestions.value(0) != right)
            wrong << typo + u": "_qs + suggestions.join(u", ");
    }
    qInfo("right first for %lld of %lld; not for: %s", qlonglong(typos.size() - wrong.size()),
          qlonglong(typos.size()), qPrintable(wrong.join(u"; ")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

// A pasted hash: flagged, as no word, and nothing offered for it, at a
// cost that does not grow with its length.
void TestSpellingSuggestions::aWordOfAMillionLetters()
{
    const EoDictionary &dictionary = EoDictionary::shared();
    const QString word = u"sagaco"_qs.repeated(1000000 / 6);
    QVERIFY(isFlaggedWord(word, dictionary));
    QVERIFY(spellingSuggestions(word, dictionary, dictionary.spellerSuggestions(word)).isEmpty());
}

QTEST_GUILESS_MAIN(TestSpellingSuggestions)
#include "tst_spellingsuggestions.moc"
