// Hats put back by the dictionary: the hard cases, with the real dictionary
// (myspell-eo).
#include "eodictionary.h"
#include "hatreading.h"
#include "hatsintext.h"

#include <QHash>
#include <QSet>
#include <QTest>

// Runs restoreHats, readingsOf and readWord over the shared dictionary and compares the text, the
// marks and the caret they give back with what a table expects. Each slot ending in _data fills
// the table for the slot of the same name without that ending, and Qt Test runs the latter once
// per row. The two meet through the column names and types alone, so a column renamed or retyped
// in one must change in the other. Declaring Typed as a metatype lets it be such a column.
Q_DECLARE_METATYPE(Typed)

namespace {

// The real dictionary's words, with counts of forms and families of the
// test's own.
class OwnCounts final : public WordKnowledge
{
public:
    OwnCounts(QHash<QString, qint64> forms, QHash<QString, qint64> families)
        : m_forms(std::move(forms)), m_families(std::move(families))
    { }
    bool knows(const QString &word) const override { return EoDictionary::shared().knows(word); }
    qint64 count(const QString &word) const override { return m_forms.value(word); }
    qint64 familyCount(const QString &word) const override
    {
        return m_families.value(word.chopped(1));
    }

private:
    const QHash<QString, qint64> m_forms;
    const QHash<QString, qint64> m_families;
};

} // namespace

class TestHatReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hats_data();
    void hats();
    void ambiguousWordsAreMarked_data();
    void ambiguousWordsAreMarked();
    void theMoreFrequentWordIsChosen_data();
    void theMoreFrequentWordIsChosen();
    void countedFormsAreReadings_data();
    void countedFormsAreReadings();
    void pairsReadThatNoCountSaw_data();
    void pairsReadThatNoCountSaw();
    void adverbsCountedAsThemselves_data();
    void adverbsCountedAsThemselves();
    void caretKeepsItsPlace_data();
    void caretKeepsItsPlace();
    void readingsUpToTheLimit_data();
    void readingsUpToTheLimit();
    void aWordOfAMillionLetters_data();
    void aWordOfAMillionLetters();
};

void TestHatReading::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so a missing dictionary is reported once
    // and not as a failure in row after row.
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
}

void TestHatReading::hats_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");
    QTest::newRow("bare") << "Cu vi povas sangi la pagon cirkau la horo?"
                          << "Ĉu vi povas ŝanĝi la paĝon ĉirkaŭ la horo?";
    QTest::newRow("h-system") << "Chu vi povas shanghi la paghon chirkau la horo?"
                              << "Ĉu vi povas ŝanĝi la paĝon ĉirkaŭ la horo?";
    QTest::newRow("hh for ĥ") << "la hhoro kantas, la ehho respondas"
                              << "la ĥoro kantas, la eĥo respondas";
    // An h after a g is no proof of the h-system: here g ends flug and h begins haveno, so the
    // pair must not shrink to ĝ.
    QTest::newRow("gh that is g and h") << "la flughaveno"
                                        << "la flughaveno";
    QTest::newRow("capital") << "Cu"
                             << "Ĉu";
    QTest::newRow("all capitals") << "CU VI"
                                  << "ĈU VI";
    QTest::newRow("h-system capitals") << "CHIUJ"
                                       << "ĈIUJ";
    QTest::newRow("names and English") << "Inkscape CJK the"
                                       << "Inkscape CJK the";
    // From this row to camelCase the text holds sangi or cirkau, which take hats in the first row,
    // or words like them. What must hold the hats back is the surroundings: a slash, an @, a dot,
    // a leading hyphen or a capital inside the word.
    QTest::newRow("web address") << "https://example.org/sangi"
                                 << "https://example.org/sangi";
    QTest::newRow("e-mail address") << "sango@example.org"
                                    << "sango@example.org";
    QTest::newRow("path") << "/usr/share/cu ~/sangi"
                          << "/usr/share/cu ~/sangi";
    QTest::newRow("file name") << "sangi.cpp"
                               << "sangi.cpp";
    QTest::newRow("option") << "--sangi -cu"
                            << "--sangi -cu";
    QTest::newRow("camelCase") << "getCirkau"
                               << "getCirkau";
    // A slash between two plain words does not make a path, so au still gets its hat, unlike the
    // cu in the path row.
    QTest::newRow("kaj/au is text") << "kaj/au"
                                    << "kaj/aŭ";
    QTest::newRow("hats typed stay") << "ĉu ŝi"
                                     << "ĉu ŝi";
    QTest::newRow("one letter") << "c s"
                                << "c s";
    QTest::newRow("digits") << "cu2"
                            << "cu2";
    QTest::newRow("compound") << "malsanulejon"
                              << "malsanulejon";
    QTest::newRow("punctuation") << "(cirkau),"
                                 << "(ĉirkaŭ),";
    QTest::newRow("lines") << "gis\nhodiau"
                           << "ĝis\nhodiaŭ";
}

void TestHatReading::hats()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    QCOMPARE(restoreHats(typed, EoDictionary::shared()).text, restored);
}

void TestHatReading::ambiguousWordsAreMarked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");
    // Each mark as the word it covers, then the readings it offers, with |.
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("sin, ŝin") << "la sin"
                              << "la sin" << QStringList{u"sin: sin|ŝin"_qs};
    QTest::newRow("ago, aĝo") << "la ago"
                              << "la ago" << QStringList{u"ago: ago|aĝo"_qs};
    QTest::newRow("celo, ĉelo") << "la celo"
                                << "la celo" << QStringList{u"celo: celo|ĉelo"_qs};
    QTest::newRow("vidigas, vidiĝas")
        << "la vidigas"
        << "la vidigas" << QStringList{u"vidigas: vidigas|vidiĝas"_qs};
    QTest::newRow("a reading chosen offers the word as typed")
        << "Mi vidis pagon sin."
        << "Mi vidis paĝon sin." << QStringList{u"paĝon: paĝon|pagon"_qs, u"sin: sin|ŝin"_qs};
    QTest::newRow("h-system, the word before a comma")
        << "Li estas malsaghulo, kaj shi ankau."
        << "Li estas malsaĝulo, kaj ŝi ankaŭ."
        << QStringList{u"malsaĝulo: malsaĝulo|malsaghulo"_qs};
}

// Where more than one reading is a word, the word is marked, exactly the
// word, and offers every reading the dictionary knows, the word as typed
// among them.
void TestHatReading::ambiguousWordsAreMarked()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    QFETCH(QStringList, marks);
    const HatsRestored result = restoreHats(typed, EoDictionary::shared());
    QCOMPARE(result.text, restored);
    QStringList marked;
    // Cutting the word out of the restored text checks position and length together: a mark
    // counted in the typed text would cut the wrong letters once a pair before it had shrunk.
    for (const AmbiguousWord &word : result.ambiguous)
        marked << result.text.sliced(word.position, word.length) + u": "_qs +
                word.choices.join(u'|');
    // Comparing whole lists also checks how many marks there are and their order, so an extra mark
    // fails as surely as a missing one.
    QCOMPARE(marked, marks);
}

void TestHatReading::theMoreFrequentWordIsChosen_data()
{
    QTest::addColumn<qint64>("buso");
    QTest::addColumn<qint64>("busho");
    QTest::addColumn<qint64>("busFamily");
    QTest::addColumn<qint64>("bushFamily");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the other form met a little more often") << 4LL << 5LL << 0LL << 0LL << "buŝo";
    QTest::newRow("as often: the word as typed") << 5LL << 5LL << 0LL << 0LL << "buso";
    QTest::newRow("the word as typed met more often") << 5LL << 4LL << 0LL << 0LL << "buso";
    QTest::newRow("the other form met, the typed one never") << 0LL << 1LL << 9LL << 0LL << "buŝo";
    QTest::newRow("neither form met: the larger family") << 0LL << 0LL << 4LL << 5LL << "buŝo";
    QTest::newRow("neither form met, families as large") << 0LL << 0LL << 5LL << 5LL << "buso";
    QTest::newRow("nothing met at all") << 0LL << 0LL << 0LL << 0LL << "buso";
}

// Between two words, the one the counted text had more often; where it had
// neither form, the one whose family it had more often; the writer's word
// where they are met as often.
void TestHatReading::theMoreFrequentWordIsChosen()
{
    QFETCH(qint64, buso);
    QFETCH(qint64, busho);
    QFETCH(qint64, busFamily);
    QFETCH(qint64, bushFamily);
    QFETCH(QString, chosen);
    const OwnCounts counts({{u"buso"_qs, buso}, {u"buŝo"_qs, busho}},
                           {{u"bus"_qs, busFamily}, {u"buŝ"_qs, bushFamily}});
    const WordReading reading = readWordAnew(u"buso"_qs, counts);
    QCOMPARE(reading.known.size(), 2);
    QCOMPARE(reading.chosen, chosen);
}

void TestHatReading::countedFormsAreReadings_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<qint64>("readingCount");
    QTest::addColumn<qint64>("wordCount");
    QTest::addColumn<QStringList>("known");
    QTest::newRow("not listed, counted three times")
        << "largas"
        << "larĝas" << 3LL << 0LL << QStringList{u"larĝas"_qs};
    QTest::newRow("not listed, counted twice") << "largas"
                                               << "larĝas" << 2LL << 0LL << QStringList{};
    QTest::newRow("a root counted without an ending") << "margin"
                                                      << "marĝin" << 50LL << 0LL << QStringList{};
    QTest::newRow("counted beside a reading the dictionary knows")
        << "gia"
        << "ĝia" << 1LL << 3000LL << QStringList{u"ĝia"_qs};
    QTest::newRow("English counted beside one")
        << "auto"
        << "aŭto" << 1LL << 3000LL << QStringList{u"aŭto"_qs};
    QTest::newRow("two readings counted, none known")
        << "largas"
        << "larĝas" << 5LL << 3LL << QStringList{u"larĝas"_qs, u"largas"_qs};
}

// A form that Hunspell rejects is a reading where the counted text has it
// often enough, and the dictionary knows no reading of the same letters;
// but not a root without its ending. Beside a word the dictionary knows, a
// counted form is a writer's slip ("gia") or English ("auto").
void TestHatReading::countedFormsAreReadings()
{
    QFETCH(QString, word);
    QFETCH(QString, reading);
    QFETCH(qint64, readingCount);
    QFETCH(qint64, wordCount);
    QFETCH(QStringList, known);
    QVERIFY(!EoDictionary::shared().knows(word));
    const OwnCounts counts({{reading, readingCount}, {word, wordCount}}, {});
    QCOMPARE(readWordAnew(word, counts).known, known);
}

void TestHatReading::pairsReadThatNoCountSaw_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a listed word") << "busho" << Typed::HSystem << "buŝo";
    QTest::newRow("a listed word, capitalised") << "Shaltu" << Typed::HSystem << "Ŝaltu";
    QTest::newRow("a listed word, in text not read as the h-system")
        << "busho" << Typed::BareOrHSystem << "busho";
    QTest::newRow("English: a silent e") << "ache" << Typed::HSystem << "ache";
    QTest::newRow("English: no ending") << "chit" << Typed::HSystem << "chit";
    QTest::newRow("an acronym") << "SHA" << Typed::HSystem << "SHA";
    QTest::newRow("a name of two letters") << "Sha" << Typed::HSystem << "Sha";
}

// In a text that writes the h-system, a pair is the writer's letter: a word
// that reads through one as a word of the dictionary gets it, though no
// counted text had that word; but not English, acronyms, and short names.
void TestHatReading::pairsReadThatNoCountSaw()
{
    QFETCH(QString, word);
    QFETCH(Typed, typed);
    QFETCH(QString, chosen);
    const OwnCounts nothingCounted({}, {});
    QVERIFY(!EoDictionary::shared().knows(word));
    const WordReading reading = readWordAnew(word, nothingCounted, typed);
    QVERIFY(!reading.known.isEmpty());
    QCOMPARE(reading.chosen, chosen);
}

void TestHatReading::adverbsCountedAsThemselves_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<qint64>("readingCount");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English's silent e, the family met often") << "cape"
                                                              << "ĉape" << 0LL << "cape";
    QTest::newRow("the adverb met itself") << "cape"
                                           << "ĉape" << 1LL << "ĉape";
    QTest::newRow("a participle's adverb") << "sercinte"
                                           << "serĉinte" << 0LL << "serĉinte";
    QTest::newRow("a noun of the family") << "capo"
                                          << "ĉapo" << 0LL << "ĉapo";
}

// An adverb in -e whose family the counts met often, but never the adverb
// itself, is no reading of a word that is none: English ends many words so
// ("cape", "care"). A participle's adverb is Esperanto's alone.
void TestHatReading::adverbsCountedAsThemselves()
{
    QFETCH(QString, word);
    QFETCH(QString, reading);
    QFETCH(qint64, readingCount);
    QFETCH(QString, chosen);
    const OwnCounts counts({{reading, readingCount}}, {{reading.chopped(1), 50}});
    QVERIFY(!EoDictionary::shared().knows(word));
    QVERIFY(EoDictionary::shared().knows(reading));
    QCOMPARE(readWordAnew(word, counts).chosen, chosen);
}

void TestHatReading::caretKeepsItsPlace_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("movedTo");
    // Both sh and gh lie before the caret and each loses one letter: 10 - 2 = 8.
    QTest::newRow("after a pair") << "shanghi la" << 10 << 8;
    QTest::newRow("inside a pair") << "chu" << 1 << 1;
    // Five letters, s h a n g, stand before the caret, so only sh has wholly passed. It loses one
    // letter, and the caret ends after the ĝ that gh becomes: 5 - 1 = 4.
    QTest::newRow("between pairs") << "shanghi" << 5 << 4;
    QTest::newRow("bare keeps places") << "sangi la" << 3 << 3;
    QTest::newRow("at the end") << "chu" << 3 << 2;
}

void TestHatReading::caretKeepsItsPlace()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(int, movedTo);
    // restoreHats moves the caret in place through a pointer to qsizetype, so the int from the
    // table is copied into a variable of that type.
    qsizetype place = caret;
    restoreHats(typed, EoDictionary::shared(), &place);
    QCOMPARE(place, movedTo);
}

void TestHatReading::readingsUpToTheLimit_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<qsizetype>("readings");
    // Each c g s may take its hat: 2 × 2 × 2 readings.
    QTest::newRow("exactly the limit") << u"sagaco"_qs << qsizetype(8) << qsizetype(8);
    QTest::newRow("one over the limit") << u"sagaco"_qs << qsizetype(7) << qsizetype(1);
    // -1: as the hats read a text, with the limit they are given.
    QTest::newRow("the hats' limit, exactly: 2^12")
        << u"ca"_qs.repeated(12) << qsizetype(-1) << qsizetype(4096);
    QTest::newRow("the hats' limit, one letter over")
        << u"ca"_qs.repeated(13) << qsizetype(-1) << qsizetype(1);
}

// A word with more readings than the limit is no Esperanto and gives itself
// alone; one with as many as the limit gives them all.
void TestHatReading::readingsUpToTheLimit()
{
    QFETCH(QString, word);
    QFETCH(qsizetype, limit);
    QFETCH(qsizetype, readings);
    const QStringList all =
        limit < 0 ? readingsOf(word) : readingsOf(word, Typed::BareOrHSystem, limit);
    QCOMPARE(all.size(), readings);
    QCOMPARE(all.front(), word);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), readings);
}

void TestHatReading::aWordOfAMillionLetters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Typed>("typed");
    QTest::newRow("one letter over and over") << QString(1000000, u'a') << Typed::BareOrHSystem;
    // Three letters in six (s, g, c) could take a hat. The division gives 166666 copies, 999996
    // letters, so about half a million letters have two forms each, and listing the combinations
    // one by one could never end.
    QTest::newRow("letters that may take hats")
        << u"sagaco"_qs.repeated(1000000 / 6) << Typed::BareOrHSystem;
    QTest::newRow("pairs of the h-system") << u"chau"_qs.repeated(250000) << Typed::HSystem;
}

// A pasted hash or base64 block is one word: no dictionary knows it, and it
// is read at a cost that grows with its length alone (its readings were
// once made a letter deeper each, and the program crashed on the stack).
void TestHatReading::aWordOfAMillionLetters()
{
    QFETCH(QString, word);
    QFETCH(Typed, typed);
    const EoDictionary &dictionary = EoDictionary::shared();
    // With no limit on the readings this call would not return; the word as typed must be the only
    // one.
    QCOMPARE(readingsOf(word, typed), QStringList{word});
    const WordReading reading = readWord(word, dictionary, typed);
    QCOMPARE(reading.chosen, word);
    QVERIFY(!reading.ambiguous);
    // The short words on either side must still be read although the long one between them stays.
    // "Cu " and "Ĉu " are both three characters, so a caret in the middle of the long word is
    // expected back where it was.
    const QString text = u"Cu "_qs + word + u" cu"_qs;
    qsizetype caret = 3 + word.size() / 2;
    const HatsRestored restored = restoreHats(text, dictionary, &caret);
    QCOMPARE(restored.text, u"Ĉu "_qs + word + u" ĉu"_qs);
    QCOMPARE(caret, 3 + word.size() / 2);
    QVERIFY(restored.ambiguous.isEmpty());
}

QTEST_GUILESS_MAIN(TestHatReading)
#include "tst_hatreading.moc"
