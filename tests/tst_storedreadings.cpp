// Readings worked out when the program is built: the table gives back what
// was put in, holds nothing it was not given, and the program's own table
// reads as the dictionary reads anew.
#include "eodictionary.h"
#include "letters.h"
#include "notations.h"
#include "storedreadings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WordReading)

namespace {

const QByteArray aSource = QByteArray(20, 'd');

WordReading reading(const QString &chosen, const QStringList &known, bool isWord,
                    bool byCountsAlone = false)
{
    WordReading result{chosen, known, known.size() > 1, {}, isWord, byCountsAlone};
    if (result.ambiguous) {
        result.choices = known;
        if (!known.contains(chosen))
            result.choices.append(chosen);
    }
    return result;
}

QString described(const std::optional<WordReading> &reading)
{
    if (!reading)
        return u"none"_qs;
    return reading->chosen + u" ["_qs + reading->known.join(u',') + u"] ["_qs +
        reading->choices.join(u',') + u"]"_qs + (reading->isWord ? u" word"_qs : QString()) +
        (reading->ambiguous ? u" ambiguous"_qs : QString()) +
        (reading->knownByCountsAlone ? u" counted"_qs : QString());
}

} // namespace

class TestStoredReadings : public QObject
{
    Q_OBJECT

private slots:
    void givesBackWhatWasStored_data();
    void givesBackWhatWasStored();
    void holdsNothingElse_data();
    void holdsNothingElse();
    void manyWordsEachFoundAsItsOwn();
    void noTableInOtherBytes_data();
    void noTableInOtherBytes();
    void theProgramsTableReadsAsTheDictionary();
    void noTableForAnotherDictionary();
    void packagedDictionaryFitsTheTable();
};

void TestStoredReadings::givesBackWhatWasStored_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<WordReading>("expected");

    QTest::newRow("a word as typed")
        << u"kato"_qs << Typed::BareOrHSystem << reading(u"kato"_qs, {u"kato"_qs}, true);
    QTest::newRow("the same reading both ways")
        << u"kato"_qs << Typed::HSystem << reading(u"kato"_qs, {u"kato"_qs}, true);
    QTest::newRow("bare: hats put back")
        << u"sangis"_qs << Typed::BareOrHSystem << reading(u"ŝanĝis"_qs, {u"ŝanĝis"_qs}, false);
    QTest::newRow("the h-system: no hats on bare letters")
        << u"sangis"_qs << Typed::HSystem << reading(u"sangis"_qs, {}, false);
    QTest::newRow("two words: the choices made from them")
        << u"sin"_qs << Typed::BareOrHSystem << reading(u"sin"_qs, {u"sin"_qs, u"ŝin"_qs}, true);
    QTest::newRow("a word of hats, first and last of the table")
        << u"ŭ"_qs.repeated(longestWord) << Typed::BareOrHSystem
        << reading(u"ŭ"_qs.repeated(longestWord), {}, false);
    QTest::newRow("the first of the table")
        << u"aa"_qs << Typed::HSystem << reading(u"aa"_qs, {}, false);
    QTest::newRow("readings the counts alone know")
        << u"largas"_qs << Typed::BareOrHSystem
        << reading(u"larĝas"_qs, {u"larĝas"_qs}, false, true);
    QTest::newRow("a capital first, as stored")
        << u"Sangis"_qs << Typed::BareOrHSystem << reading(u"Ŝanĝis"_qs, {u"Ŝanĝis"_qs}, false);
}

void TestStoredReadings::givesBackWhatWasStored()
{
    QFETCH(QString, word);
    QFETCH(Typed, typed);
    QFETCH(WordReading, expected);
    const QList<StoredReadings::Entry> entries{
        {u"kato"_qs, reading(u"kato"_qs, {u"kato"_qs}, true),
         reading(u"kato"_qs, {u"kato"_qs}, true)},
        {u"sangis"_qs, reading(u"ŝanĝis"_qs, {u"ŝanĝis"_qs}, false),
         reading(u"sangis"_qs, {}, false)},
        {u"sin"_qs, reading(u"sin"_qs, {u"sin"_qs, u"ŝin"_qs}, true),
         reading(u"sin"_qs, {u"sin"_qs}, true)},
        {u"ŭ"_qs.repeated(longestWord), reading(u"ŭ"_qs.repeated(longestWord), {}, false),
         reading(u"ŭ"_qs.repeated(longestWord), {}, false)},
        {u"aa"_qs, reading(u"aa"_qs, {}, false), reading(u"aa"_qs, {}, false)},
        {u"largas"_qs, reading(u"larĝas"_qs, {u"larĝas"_qs}, false, true),
         reading(u"largas"_qs, {}, false)},
        {u"Sangis"_qs, reading(u"Ŝanĝis"_qs, {u"Ŝanĝis"_qs}, false),
         reading(u"Sangis"_qs, {}, false)},
    };
    const QByteArray table = StoredReadings::write(aSource, entries);
    const StoredReadings stored(table);
    QCOMPARE(stored.size(), entries.size());
    QCOMPARE(stored.source(), aSource);
    QCOMPARE(described(stored.find(word, typed)), described(expected));
}

void TestStoredReadings::holdsNothingElse_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("before the first") << u"a"_qs;
    QTest::newRow("between two") << u"kat"_qs;
    QTest::newRow("a longer word that begins as one") << u"katoj"_qs;
    QTest::newRow("after the last") << u"ŭŭ"_qs.repeated(longestWord);
    // Capitals are read as they come: a name's reading is no word's.
    QTest::newRow("a capital, not stored") << u"Kato"_qs;
    QTest::newRow("capitals inside") << u"KATO"_qs;
    QTest::newRow("a capital inside") << u"kAto"_qs;
    QTest::newRow("nothing") << QString();
}

void TestStoredReadings::holdsNothingElse()
{
    QFETCH(QString, word);
    const QByteArray table =
        StoredReadings::write(aSource,
                              {{u"kato"_qs, reading(u"kato"_qs, {u"kato"_qs}, true),
                                reading(u"kato"_qs, {u"kato"_qs}, true)},
                               {u"sin"_qs, reading(u"sin"_qs, {u"sin"_qs}, true),
                                reading(u"sin"_qs, {u"sin"_qs}, true)}});
    const StoredReadings stored(table);
    QVERIFY(!stored.find(word, Typed::BareOrHSystem));
    QVERIFY(!stored.find(word, Typed::HSystem));
}

// Enough words that many share a hash's first slot, and some run past the
// last slot to the first: each is found with its own reading, and words
// that have one more letter, or were never stored, are not found.
void TestStoredReadings::manyWordsEachFoundAsItsOwn()
{
    constexpr int count = 5000;
    const auto wordOf = [](int number) { return u"vorto"_qs + QString::number(number, 36); };
    QList<StoredReadings::Entry> entries;
    for (int number = 0; number < count; ++number) {
        const QString word = wordOf(number);
        entries.append(
            {word, reading(word + u"ĉ"_qs, {word + u"ĉ"_qs}, false), reading(word, {}, false)});
    }
    const QByteArray table = StoredReadings::write(aSource, entries);
    const StoredReadings stored(table);
    QCOMPARE(stored.size(), count);
    for (int number = 0; number < count; ++number) {
        const QString word = wordOf(number);
        const std::optional<WordReading> found = stored.find(word, Typed::BareOrHSystem);
        QVERIFY2(found && found->chosen == word + u"ĉ"_qs, qPrintable(word));
        QCOMPARE(stored.find(word, Typed::HSystem)->chosen, word);
        QVERIFY2(!stored.find(word + u"ŭ"_qs, Typed::BareOrHSystem), qPrintable(word));
        QVERIFY2(!stored.find(wordOf(number + count), Typed::BareOrHSystem),
                 qPrintable(wordOf(number + count)));
    }
}

void TestStoredReadings::noTableInOtherBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray table = StoredReadings::write(
        aSource, {{u"kato"_qs, reading(u"kato"_qs, {}, false), reading(u"kato"_qs, {}, false)}});
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("another file") << QByteArray("la kato\tkato\n").repeated(8);
    QTest::newRow("cut in its header") << table.first(10);
    QTest::newRow("cut before its places") << table.first(30);
    QTest::newRow("cut in its slots") << table.first(36);
}

void TestStoredReadings::noTableInOtherBytes()
{
    QFETCH(QByteArray, bytes);
    const StoredReadings stored(bytes);
    QCOMPARE(stored.size(), 0);
    QVERIFY(stored.source().isEmpty());
    QVERIFY(!stored.find(u"kato"_qs, Typed::BareOrHSystem));
}

// The table the program carries was worked out with the dictionary it reads
// here; each word it holds reads as the dictionary reads it anew. Checked on
// one counted form in fifty, as typed with hats, without and in the
// h-system, in small letters and with a capital first, each read both ways.
void TestStoredReadings::theProgramsTableReadsAsTheDictionary()
{
    const EoDictionary &dictionary = EoDictionary::shared();
    QVERIFY2(dictionary.isAvailable(), "myspell-eo is not installed");
    const StoredReadings *stored = dictionary.storedReadings();
    QVERIFY2(stored, "the program's stored readings were not worked out with this dictionary");
    QStringList forms = dictionary.counts().forms();
    std::sort(forms.begin(), forms.end());
    qsizetype checked = 0;
    for (qsizetype i = 0; i < forms.size(); i += 50) {
        const QString &form = forms[i];
        const QString capital = form.front().toUpper() + form.sliced(1);
        for (const QString &word :
             {form, withoutHats(form), toNotation(form, Notation::HSystem), capital,
              withoutHats(capital), toNotation(capital, Notation::HSystem)}) {
            for (const Typed typed : {Typed::BareOrHSystem, Typed::HSystem}) {
                const std::optional<WordReading> found = stored->find(word, typed);
                if (!found)
                    continue;
                ++checked;
                QCOMPARE(described(found), described(readWordAnew(word, dictionary, typed)));
            }
        }
    }
    QVERIFY2(checked > forms.size() / 50, "the table holds few of the counted forms");
}

// A myspell-eo with one word less than the one the table was worked out
// with: its readings may differ, and the table is not used.
void TestStoredReadings::noTableForAnotherDictionary()
{
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QString system = u"/usr/share/hunspell/"_qs;
    QVERIFY(QFile::copy(system + u"eo.aff"_qs, other.filePath(u"eo.aff"_qs)));
    QFile words(system + u"eo.dic"_qs);
    QVERIFY(words.open(QIODevice::ReadOnly));
    QByteArray fewer = words.readAll();
    fewer.chop(1);
    fewer.truncate(fewer.lastIndexOf('\n') + 1);
    QFile copy(other.filePath(u"eo.dic"_qs));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(fewer), fewer.size());
    copy.close();
    const EoDictionary dictionary({other.path()});
    QVERIFY(dictionary.isAvailable());
    QVERIFY(dictionary.source() != EoDictionary::shared().source());
    QVERIFY(!dictionary.storedReadings());
    QVERIFY(EoDictionary::shared().storedReadings());
}

// The dictionary a package carries (VELNORO_PACKAGED_DICTIONARY, its
// folder: the Windows packages carry myspell-eo in UTF-8) reads as the one
// the table was worked out with, so that the packaged program uses it.
void TestStoredReadings::packagedDictionaryFitsTheTable()
{
    const QString folder = qEnvironmentVariable("VELNORO_PACKAGED_DICTIONARY");
    if (folder.isEmpty())
        QSKIP("VELNORO_PACKAGED_DICTIONARY names no package's dictionary");
    const EoDictionary packaged({folder});
    QVERIFY2(packaged.isAvailable(), qPrintable(packaged.whatWentWrong()));
    const StoredReadings *stored = EoDictionary::shared().storedReadings();
    QVERIFY(stored);
    QCOMPARE(packaged.source().toHex(), stored->source().toHex());
}

QTEST_GUILESS_MAIN(TestStoredReadings)
#include "tst_storedreadings.moc"
