// Hats put back in a text: what the words around a word, and the text
// itself, decide (the real dictionary, myspell-eo, and the shipped counts).
#include "eodictionary.h"
#include "hatsintext.h"
#include "sentencecontext.h"

#include <QHash>
#include <QTest>

namespace {

// The real dictionary, with counts of the test's own: where the other
// reading of a root is clearly the more frequent, as in text that speaks of
// mouths more than of buses.
class OwnCounts final : public WordKnowledge
{
public:
    explicit OwnCounts(QHash<QString, qint64> counts) : m_counts(std::move(counts)) { }
    bool knows(const QString &word) const override { return EoDictionary::shared().knows(word); }
    bool knowsOnlyByParts(const QString &word) const override
    {
        return EoDictionary::shared().knowsOnlyByParts(word);
    }
    qint64 count(const QString &word) const override { return m_counts.value(word.toLower()); }

private:
    const QHash<QString, qint64> m_counts;
};

} // namespace

class TestHatsInText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void marks_data();
    void marks();
    void marksWhatItLeavesAsNoWord_data();
    void marksWhatItLeavesAsNoWord();
    void hSystemReadWhereNoCountSawIt_data();
    void hSystemReadWhereNoCountSawIt();
    void rootsBeforeAHyphen_data();
    void rootsBeforeAHyphen();
    void aLongTextReadsAsItsSentences_data();
    void aLongTextReadsAsItsSentences();
};

void TestHatsInText::initTestCase()
{
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
}

void TestHatsInText::rules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");

    // A writer who has hats means the words typed without them.
    QTest::newRow("hats: a word stays") << "Ĉu la buso venas?"
                                        << "Ĉu la buso venas?";
    QTest::newRow("hats: a word stays, though its other reading is likelier")
        << "Ŝi trovis la celojn."
        << "Ŝi trovis la celojn.";
    QTest::newRow("hats: a slip far likelier mended") << "Ĝi staras ce la domo."
                                                      << "Ĝi staras ĉe la domo.";
    QTest::newRow("hats: no word gets them") << "Ĉu ŝi venos anstatau li?"
                                             << "Ĉu ŝi venos anstataŭ li?";
    // "mangis" shows that this writer leaves hats out.
    QTest::newRow("hats: a slip that the words beside it show")
        << "Ĉu vi mangis? Kaŝas la enhavon de la elektitaj celoj."
        << "Ĉu vi manĝis? Kaŝas la enhavon de la elektitaj ĉeloj.";
    QTest::newRow("hats: the words beside it show the word as typed")
        << "Ĉu vi mangis? Ni vidis la celojn de la ludo."
        << "Ĉu vi manĝis? Ni vidis la celojn de la ludo.";
    // How often the writer leaves a hat out, as the text shows it, decides
    // whether a word is another's slip ("paĝo" is 44 times as frequent).
    QTest::newRow("hats, left out often: a far likelier word's slip mended")
        << "Mi ŝatas la pago. Cu vi mangis? Si sangis cion, gis hodiau."
        << "Mi ŝatas la paĝo. Ĉu vi manĝis? Si ŝanĝis ĉion, ĝis hodiaŭ.";
    QTest::newRow("hats: no word, never met as typed, gets them") << "Ĉu ŝi mangis la panon?"
                                                                  << "Ĉu ŝi manĝis la panon?";
    // A form never met as typed, of a family never met either, is this
    // writer's slip of a family met often ("ĝisdatig-" 586 times).
    QTest::newRow("hats: a word never met, its reading's family often, mended")
        << "Ĉu vi faris la gisdatigon de la ĉefa programo?"
        << "Ĉu vi faris la ĝisdatigon de la ĉefa programo?";
    // A reading built from parts and never met is no likelier than the word
    // as typed ("viŝitanto"); a listed one is, met or not.
    QTest::newRow("hats: no word, its reading from parts and never met, stays")
        << "Ĉu la visitanto ŝatas ĝin?"
        << "Ĉu la visitanto ŝatas ĝin?";
    QTest::newRow("hats: no word, its reading listed though never met, gets them")
        << "Ĉu la casgardisto ŝatas ĝin?"
        << "Ĉu la ĉasgardisto ŝatas ĝin?";
    QTest::newRow("hats: no word, but met as typed more often than as a slip, stays")
        << "Ŝi ŝatas la auto."
        << "Ŝi ŝatas la auto.";
    QTest::newRow("hats, never left out: the word stays")
        << "Mi ŝatas la pago. Ĉu vi manĝis? Ŝi ŝanĝis ĉion, ĝis hodiaŭ."
        << "Mi ŝatas la pago. Ĉu vi manĝis? Ŝi ŝanĝis ĉion, ĝis hodiaŭ.";

    // Grammar decides between two words.
    QTest::newRow("si is no subject") << "Si diris, ke si ne povos veni."
                                      << "Ŝi diris, ke ŝi ne povos veni.";
    QTest::newRow("si after a preposition") << "Li parolis pri si."
                                            << "Li parolis pri si.";
    QTest::newRow("si after a preposition, among others") << "Ili parolis inter si."
                                                          << "Ili parolis inter si.";
    QTest::newRow("ŝi after a preposition") << "Li parolis pri ŝi."
                                            << "Li parolis pri ŝi.";
    QTest::newRow("-ig- before an object") << "Igu gin."
                                           << "Igu ĝin.";
    QTest::newRow("-iĝ- without one") << "La dosiero sangigis."
                                      << "La dosiero ŝanĝiĝis.";
    // A word that neither the dictionary nor the counts know: its letters
    // alone, where its hats make them look clearly more like Esperanto's.
    QTest::newRow("a word nothing knows, read by its letters")
        << "Elektu la jugadregimon por la ludo."
        << "Elektu la juĝadreĝimon por la ludo.";
    QTest::newRow("not a name's letters") << "Elektu la Jugadregimon por la ludo."
                                          << "Elektu la Jugadregimon por la ludo.";
    QTest::newRow("nor those of a word without an ending") << "Uzu la automount por la disko."
                                                           << "Uzu la automount por la disko.";
    QTest::newRow("nor where the writer has hats") << "Ŝi elektis la jugadregimon."
                                                   << "Ŝi elektis la jugadregimon.";
    // The pairs each reading would make with the words beside it.
    QTest::newRow("the pair with the word before") << "Kontrau forta mano la lego estas vana"
                                                   << "Kontraŭ forta mano la leĝo estas vana";
    QTest::newRow("the pair with the word after") << "La celo kiu nun havas la fokuson"
                                                  << "La ĉelo kiu nun havas la fokuson";
    QTest::newRow("the words beside it") << "la regulaj pagoj kaj la kostoj"
                                         << "la regulaj pagoj kaj la kostoj";
    QTest::newRow("-iĝ- for a verb never counted, without an object") << "La bildo malheligis."
                                                                      << "La bildo malheliĝis.";
    QTest::newRow("-ig- for it with one") << "Li malheligis la bildon."
                                          << "Li malheligis la bildon.";
    QTest::newRow("a form's own count, not its family's") << "page"
                                                          << "page";

    // Readings the dictionary knows.
    QTest::newRow("a listed reading over parts") << "senpasa"
                                                 << "senpaŝa";
    QTest::newRow("a root before a hyphen") << "La sel-skripto kaj slosil-vorto"
                                            << "La ŝel-skripto kaj ŝlosil-vorto";
    QTest::newRow("ŭ where the one reading is listed") << "launome kaj apenau"
                                                       << "laŭnome kaj apenaŭ";
    QTest::newRow("a compound of roots seen often") << "la dosierserco"
                                                    << "la dosierserĉo";

    // Other languages and names stay.
    QTest::newRow("an English sentence") << "which car should I take"
                                         << "which car should I take";
    QTest::newRow("English, its acronyms and gin") << "The CIA and the GIS team drank gin"
                                                   << "The CIA and the GIS team drank gin";
    QTest::newRow("English without its small words")
        << "Cu vi vidis?\nUncompressed audio stream\nGis revido"
        << "Ĉu vi vidis?\nUncompressed audio stream\nĜis revido";
    QTest::newRow("lines as a text area hands them over")
        << u"Cu vi vidis?\u2029which car should I take\u2029Gis revido"_qs
        << u"Ĉu vi vidis?\u2029which car should I take\u2029Ĝis revido"_qs;
    QTest::newRow("an acronym among small letters") << "Ni laboras kun GIS."
                                                    << "Ni laboras kun GIS.";
    QTest::newRow("a name inside a sentence") << "Ni vizitis Church hodiau."
                                              << "Ni vizitis Church hodiaŭ.";
    // A game writes its things with capitals: a noun of a family the counts
    // had, in a form they never had, is read; a name that reads as another
    // form of a counted family is not.
    QTest::newRow("a capital inside a sentence: a noun of a counted family")
        << "Ni vidis la Sipestrojn."
        << "Ni vidis la Ŝipestrojn.";
    QTest::newRow("a capital inside a sentence: names as adverbs and adjectives")
        << "Ni vizitis Apache kaj Regina."
        << "Ni vizitis Apache kaj Regina.";
    QTest::newRow("a capital inside a sentence: a compound of common roots")
        << "Li prenis la Dosierslosilon."
        << "Li prenis la Dosierŝlosilon.";
    QTest::newRow("a capital inside a sentence: names as one root and suffixes")
        << "Ni vizitis Safari kaj Karachi."
        << "Ni vizitis Safari kaj Karachi.";
    QTest::newRow("bare text: a capital first in a sentence is a word") << "Sango sangis cion."
                                                                        << "Ŝanĝo ŝanĝis ĉion.";
    QTest::newRow("hats: a name first in a sentence stays") << "Sango ŝanĝis ĉion."
                                                            << "Sango ŝanĝis ĉion.";
    QTest::newRow("hats: a name whose reading is a listed name the counts had")
        << "Ŝi loĝas en Cehio."
        << "Ŝi loĝas en Ĉeĥio.";
    // A writer who has hats writes no h-system: a name with "ch" is spelt so.
    QTest::newRow("hats: a name read only through an h-system pair stays")
        << "Ĉu vi vizitis la urbon Ho Chi Minh?"
        << "Ĉu vi vizitis la urbon Ho Chi Minh?";
    QTest::newRow("h-system: a pair outweighs a word that reads as none") << "Sterea reghimo"
                                                                          << "Sterea reĝimo";
    QTest::newRow("one word in five English: the sentence is English")
        << "Mi legis the libron hierau."
        << "Mi legis the libron hierau.";
    QTest::newRow("one word in six English: the sentence is Esperanto")
        << "Mi legis the libron hierau vespere."
        << "Mi legis the libron hieraŭ vespere.";
    // "on" alone is English, but after an acronym and a hyphen it is an
    // ending: the sentence stays Esperanto.
    QTest::newRow("endings on acronyms") << "Malplenigi ci tiun KD-on au DVD-on"
                                         << "Malplenigi ĉi tiun KD-on aŭ DVD-on";
    QTest::newRow("an ending on a number") << "Vidu 3D-on au 2D-on"
                                           << "Vidu 3D-on aŭ 2D-on";
    QTest::newRow("English on after a hyphen of small letters") << "turn add-on on"
                                                                << "turn add-on on";
    // A catalogue's text marks its access keys inside words.
    QTest::newRow("access keys") << "Konservi ciu_jn, Anstatauigi ci&on"
                                 << "Konservi ĉiu_jn, Anstataŭigi ĉi&on";
    QTest::newRow("an access key after an h-system pair") << "Ghisdati&gi la shanghojn"
                                                          << "Ĝisdati&gi la ŝanĝojn";
    QTest::newRow("an access key inside an h-system pair stays") << "G&hisdatigi la shanghojn"
                                                                 << "G&hisdatigi la ŝanĝojn";
    QTest::newRow("one underscore of code reads as no word") << "la agordo auto_logout"
                                                             << "la agordo auto_logout";
    QTest::newRow("a dotted identifier") << "Vidu org.gnome.Nautilus.desktop nun"
                                         << "Vidu org.gnome.Nautilus.desktop nun";
    QTest::newRow("a dotted identifier of small letters") << "La klavo org.gnome.shell.cirkau"
                                                          << "La klavo org.gnome.shell.cirkau";
    QTest::newRow("snake_case") << "la agordo auto_save_page"
                                << "la agordo auto_save_page";

    // Capitals read as small letters; among small letters, a word longer
    // than an acronym too.
    QTest::newRow("a line in capitals") << "CIUJ RAJTOJ REZERVITAJ"
                                        << "ĈIUJ RAJTOJ REZERVITAJ";
    QTest::newRow("a long word in capitals among small letters") << "la dosiero SABLONO mankas"
                                                                 << "la dosiero ŜABLONO mankas";

    // Prose, which the counts of every catalogue and the games' story text
    // read as a writer means it.
    QTest::newRow("prose: ŝi and loĝas, which messages rarely use") << "Si logas en granda domo."
                                                                    << "Ŝi loĝas en granda domo.";
    QTest::newRow("prose: a feeling") << "Mi gojis pri la letero."
                                      << "Mi ĝojis pri la letero.";
    QTest::newRow("prose: a chair") << "Li sidas sur sego."
                                    << "Li sidas sur seĝo.";
    QTest::newRow("prose: a star is no thief, where the writer has hats")
        << "La stelo brilas en la ĉielo."
        << "La stelo brilas en la ĉielo.";
    QTest::newRow("prose: a country in the h-system") << "Ni loghas en Chehhio."
                                                      << "Ni loĝas en Ĉeĥio.";

    // -ig- where the verb has its object before it, in its clause.
    QTest::newRow("-ig-: the object before the verb")
        << "La pasageroj, kiujn la soforo veturigis, alvenis."
        << "La pasaĝeroj, kiujn la ŝoforo veturigis, alvenis.";
    QTest::newRow("-ig-: a pronoun before the verb") << "Gin li movigis al la tablo."
                                                     << "Ĝin li movigis al la tablo.";
    QTest::newRow("-iĝ-: no object in the verb's clause")
        << "Tion mi sciis, sed la afero sangigis."
        << "Tion mi sciis, sed la afero ŝanĝiĝis.";

    // A paragraph of megabytes is read in pieces: English far from a word
    // says nothing of it.
    QTest::newRow("a long paragraph")
        << u"which should the "_qs.repeated(200) + u"kaj "_qs.repeated(600) + u"gis"_qs
        << u"which should the "_qs.repeated(200) + u"kaj "_qs.repeated(600) + u"ĝis"_qs;
}

void TestHatsInText::rules()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    QCOMPARE(restoreHats(typed, EoDictionary::shared()).text, restored);
}

// One word marked, with its readings: where the writer has hats, a word that
// stays though another reading is likelier; a reading chosen from the
// mark's menu keeps an access key; a word read by its letters alone, which
// nothing but its letters vouches for.
void TestHatsInText::marks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("where the writer has hats")
        << "Ŝi trovis la celojn."
        << "celojn" << QStringList({u"ĉelojn"_qs, u"celojn"_qs});
    QTest::newRow("an access key in the readings")
        << "Ŝi trovis la ce_lojn."
        << "ce_lojn" << QStringList({u"ĉe_lojn"_qs, u"ce_lojn"_qs});
    QTest::newRow("a word read by its letters")
        << "Elektu la jugadregimon por la ludo."
        << "juĝadreĝimon" << QStringList({u"juĝadreĝimon"_qs, u"jugadregimon"_qs});
    QTest::newRow("a word read by its letters, in the h-system")
        << "Shanghu la jughadreghimon por la ludo."
        << "juĝadreĝimon" << QStringList({u"juĝadreĝimon"_qs, u"jughadreghimon"_qs});
}

void TestHatsInText::marks()
{
    QFETCH(QString, typed);
    QFETCH(QString, marked);
    QFETCH(QStringList, choices);
    const HatsRestored result = restoreHats(typed, EoDictionary::shared());
    QCOMPARE(result.ambiguous.size(), 1);
    const AmbiguousWord &mark = result.ambiguous.front();
    QCOMPARE(result.text.sliced(mark.position, mark.length), marked);
    for (const QString &choice : std::as_const(choices))
        QVERIFY2(mark.choices.contains(choice), qPrintable(mark.choices.join(u", ")));
}

void TestHatsInText::marksWhatItLeavesAsNoWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marked"); // each as "word:reading"
    QTest::newRow("bare words whose reading the counts never had")
        << "Mi guis. Ni nagis en la lago." << QStringList({"guis:ĝuis", "nagis:naĝis"});
    QTest::newRow("in a text with its hats") << "Ĉu vi guis?" << QStringList{"guis:ĝuis"};
    // Met as typed more often than as this writer's slip, in a text with hats.
    QTest::newRow("in a text with its hats, a word met as typed")
        << "Ŝi ŝatas la auto." << QStringList{"auto:aŭto"};
    QTest::newRow("in a text with its hats, a reading from parts never met")
        << "Ĉu la visitanto ŝatas ĝin?" << QStringList{"visitanto:viŝitanto"};
    QTest::newRow("a name inside a sentence is no such word")
        << "Ni vizitis Church hodiau." << QStringList();
    QTest::newRow("nor an English sentence") << "I was happy, and came home." << QStringList();
    QTest::newRow("nor a word that is one") << "Li lavas la auton." << QStringList();
    QTest::newRow("nor capitals alone") << "La SS kaj GOJIS restas." << QStringList();
}

// The spell-check underlines a word that is none; where the hats leave such
// a word as it was typed though its reading is a word, they mark it, so
// that the two never disagree silently.
void TestHatsInText::marksWhatItLeavesAsNoWord()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, marked);
    const HatsRestored result = restoreHats(typed, EoDictionary::shared());
    QStringList found;
    for (const AmbiguousWord &mark : result.ambiguous) {
        const QString word = result.text.sliced(mark.position, mark.length);
        if (mark.choices.size() == 2 && mark.choices.back() == word)
            found << word + u':' + mark.choices.front();
    }
    QCOMPARE(found, marked);
}

void TestHatsInText::hSystemReadWhereNoCountSawIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");
    // "shanghis", with two pairs, tells that the text writes the h-system.
    QTest::newRow("words") << "Li shanghis la busho kaj la dusho."
                           << "Li ŝanĝis la buŝo kaj la duŝo.";
    QTest::newRow("a word capitalised inside a sentence") << "Ni shanghis la Pashtistojn hierau."
                                                          << "Ni ŝanĝis la Paŝtistojn hieraŭ.";
    QTest::newRow("names that read only as parts") << "Ni shanghis Sheridan kaj Charente."
                                                   << "Ni ŝanĝis Sheridan kaj Charente.";
    QTest::newRow("English words") << "Ni shanghis la ghojo: la ache kaj la chit."
                                   << "Ni ŝanĝis la ĝojo: la ache kaj la chit.";
}

// h-system text read with no counted text at all: each pair is the writer's
// letter where its reading is a word of the dictionary, capitalised too.
void TestHatsInText::hSystemReadWhereNoCountSawIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    QCOMPARE(restoreHats(typed, OwnCounts({})).text, restored);
}

void TestHatsInText::rootsBeforeAHyphen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("restored");
    QTest::newRow("bare text: the likelier root") << "La Bus-servo"
                                                  << "La Buŝ-servo";
    QTest::newRow("the writer has hats: a word's root as typed") << "Ĉu la D-Bus-servo ŝanĝiĝis?"
                                                                 << "Ĉu la D-Bus-servo ŝanĝiĝis?";
    QTest::newRow("the writer has hats: a root that is no word's gets them")
        << "Ĉu la slosil-vorto ŝanĝiĝis?"
        << "Ĉu la ŝlosil-vorto ŝanĝiĝis?";
}

void TestHatsInText::rootsBeforeAHyphen()
{
    QFETCH(QString, typed);
    QFETCH(QString, restored);
    const OwnCounts counts({{u"buŝo"_qs, 100}, {u"buso"_qs, 1}, {u"ŝlosilo"_qs, 100}});
    QCOMPARE(restoreHats(typed, counts).text, restored);
}

QTEST_GUILESS_MAIN(TestHatsInText)
void TestHatsInText::aLongTextReadsAsItsSentences_data()
{
    QTest::addColumn<QString>("paragraphs");
    // Sentences that change, that are marked, that name, that are English,
    // and a run without a sentence's end that is cut for its length.
    QTest::newRow("bare") << u"Si diris, ke si ne povos veni.\nLa kato sangis.\n"
                             u"which car should I take\nNi vizitis Church hodiau.\n"_qs +
            u"gin li movigis "_qs.repeated(300) + u"\n"_qs;
    QTest::newRow("the h-system") << u"Chu vi shanghis ghin? Shi ne scias.\nLa kato sangis.\n"_qs;
    QTest::newRow("with hats") << u"Ĝi staras ce la domo. Ŝi trovis la celojn.\n"_qs;
    QTest::newRow("one paragraph") << u"Si diris, ke si ne povos veni! La kato sangis? Gin li "
                                      u"movigis. Ni vizitis Church hodiau. "_qs;
    QTest::newRow("lines as a text area hands them over")
        << u"Si diris, ke si ne povos veni.\u2029La kato sangis.\u2029"_qs;
}

// A text long enough to be read in pieces at once, where the machine has
// the cores for it, reads as its sentences read one after another: the same
// text, the same marks, the caret in the same place.
void TestHatsInText::aLongTextReadsAsItsSentences()
{
    QFETCH(QString, paragraphs);
    const EoDictionary &dictionary = EoDictionary::shared();
    const QString text = paragraphs.repeated(4 * 1024 * 1024 / paragraphs.size());
    const qsizetype place = text.size() / 2 + 3;
    qsizetype caret = place;
    WorkProgress progress;
    const HatsRestored whole = restoreHats(text, dictionary, &caret, &progress);

    Readers readers(dictionary, 1);
    HatsSurvey survey(dictionary, readers);
    survey.add(text);
    HatsRestored bySentences;
    qsizetype caretBySentences = -1;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = sentenceEnd(text, start);
        const QStringView sentence = QStringView(text).sliced(start, end - start);
        qsizetype inSentence = place - start;
        const bool holdsCaret = start <= place && place < end;
        const EditedText read =
            applyEdits(sentence, HatEdits(sentence, dictionary, &readers[0]).edits(survey.result()),
                       holdsCaret ? &inSentence : nullptr);
        if (holdsCaret)
            caretBySentences = bySentences.text.size() + inSentence;
        for (AmbiguousWord mark : read.ambiguous) {
            mark.position += bySentences.text.size();
            bySentences.ambiguous.append(mark);
        }
        bySentences.text += read.text;
        start = end;
    }
    QCOMPARE(whole.text.size(), bySentences.text.size());
    QVERIFY(whole.text == bySentences.text);
    QCOMPARE(whole.ambiguous.size(), bySentences.ambiguous.size());
    for (qsizetype i = 0; i < whole.ambiguous.size(); ++i) {
        QCOMPARE(whole.ambiguous[i].position, bySentences.ambiguous[i].position);
        QCOMPARE(whole.ambiguous[i].choices, bySentences.ambiguous[i].choices);
    }
    QCOMPARE(caret, caretBySentences);
    QCOMPARE(progress.fraction(), 1.0);
}

#include "tst_hatsintext.moc"
