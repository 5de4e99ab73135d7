// The filter program's conversions of UTF-8 bytes: exactly the window's
// functions on real text (the proverbs of fortunes-eo and the Esperanto word
// list, wesperanto), the bytes they do not touch kept, and text that is not
// UTF-8 found with its line.
#include "eodictionary.h"
#include "letters.h"
#include "utf8conversion.h"
#include "xsystem.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <functional>

namespace {

// Checks convertedUtf8, which takes bytes and gives bytes, against a reference made by decoding
// the whole text to a QString, converting that and encoding it again. Short rows also carry a
// result written by hand, and two installed Esperanto files supply real text. The same work is
// then done in slices through XSystemPieces and Utf8Check, which carry state from one add to the
// next and need finish after the last. Text that is not UTF-8 is looked for both whole and byte by
// byte, and both ways must name the same line.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window's functions give for the same text, U+FEFF kept.
QByteArray byTheWindow(const QByteArray &bytes, FileConversion conversion)
{
    // Without this flag the decoder would swallow a leading byte-order mark, and the reference
    // would lack the three bytes that convertedUtf8 has to keep.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    return (conversion == FileConversion::FromXSystem ? fromXSystem(text) : toXSystem(text))
        .toUtf8();
}

} // namespace

// Declares the enum to Qt's meta-type system, which carries the values of test data columns. The
// macro specialises a template of Qt's, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(FileConversion)

class TestUtf8Conversion : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void realTextSameAsTheWindow_data();
    void realTextSameAsTheWindow();
    void notUtf8_data();
    void notUtf8();
    void inPieces_data();
    void inPieces();
    void longRuns_data();
    void longRuns();
    void aLongRunWaitsNoLongerThanAWord();
    void hatsInPieces_data();
    void hatsInPieces();
    void anySurveyTellsTheCarets_data();
    void anySurveyTellsTheCarets();
    void notationsInPieces_data();
    void notationsInPieces();
};

void TestUtf8Conversion::sameAsTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileConversion>("conversion");
    QTest::addColumn<QByteArray>("expected");
    const auto from = FileConversion::FromXSystem;
    const auto to = FileConversion::ToXSystem;
    QTest::newRow("from x") << QByteArray("Cxu vi sxatas gxin? Linux") << from
                            << QByteArray("Ĉu vi ŝatas ĝin? Linux");
    // A plain cx is no letter with a circumflex, so its x is doubled: cx gives cxx, while ŝ gives
    // sx. A word in capitals gets a capital X.
    QTest::newRow("to x") << QByteArray("ĈIUJ ŝatas cx") << to << QByteArray("CXIUJ sxatas cxx");
    // The literal is split after the mark because c is a hexadecimal digit: written in one piece,
    // \xBFc would be read as a single escape.
    QTest::newRow("byte-order mark and CRLF kept") << QByteArray("\xEF\xBB\xBF"
                                                                 "cxu\r\nsxi\r\n")
                                                   << from
                                                   << QByteArray("\xEF\xBB\xBF"
                                                                 "ĉu\r\nŝi\r\n");
    QTest::newRow("a word with a no-break space in it")
        << QByteArray("cx\xC2\xA0ux") << from << QByteArray("ĉ\xC2\xA0ŭ");
    // CC 82 is U+0302, which joins the c before it, so the three bytes of c and its accent count
    // as ĉ and come out as cx.
    QTest::newRow("combining circumflex") << QByteArray("c\xCC\x82u") << to << QByteArray("cxu");
    // C7 94 is ǔ with a caron, a letter close to ŭ in looks. Converting from x replaces it too,
    // although no x is involved.
    QTest::newRow("u with a caron") << QByteArray("a\xC7\x94") << from << QByteArray("aŭ");
    QTest::newRow("web address") << QByteArray("https://cx.example/sx cx") << from
                                 << QByteArray("https://cx.example/sx ĉ");
    QTest::newRow("nothing to convert")
        << QByteArray("saluton\n\n") << to << QByteArray("saluton\n\n");
    QTest::newRow("empty") << QByteArray() << from << QByteArray();
}

void TestUtf8Conversion::sameAsTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileConversion, conversion);
    QFETCH(QByteArray, expected);
    // The expected bytes pin the result itself; the comparison after it shows only that the two
    // routes agree, which they could also do while both are wrong.
    QCOMPARE(convertedUtf8(bytes, conversion), expected);
    QCOMPARE(convertedUtf8(bytes, conversion), byTheWindow(bytes, conversion));
}

void TestUtf8Conversion::realTextSameAsTheWindow_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("fortunes-eo") << "/usr/share/games/fortunes/eo/proverbaro";
    QTest::newRow("wesperanto") << "/usr/share/dict/esperanto";
}

// Both ways, the text and its x-system form, all of it at once.
void TestUtf8Conversion::realTextSameAsTheWindow()
{
    QFETCH(QString, path);
    const QByteArray letters = contentsOf(path);
    // A file that cannot be opened reads as empty. Stopping here names its path, where the next
    // check would only say that two texts are equal.
    QVERIFY2(letters.size() > 90000, qPrintable(path));
    const QByteArray x = byTheWindow(letters, FileConversion::ToXSystem);
    // If the text held nothing to convert, the comparisons below would hold without testing
    // anything.
    QVERIFY(x != letters);
    QCOMPARE(convertedUtf8(letters, FileConversion::ToXSystem), x);
    QCOMPARE(convertedUtf8(x, FileConversion::FromXSystem),
             byTheWindow(x, FileConversion::FromXSystem));
    // The round trip gives back every byte only because the file has none of the look-alikes that
    // converting from x replaces, such as ǔ.
    QCOMPARE(convertedUtf8(x, FileConversion::FromXSystem), letters);
}

void TestUtf8Conversion::notUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Lines count from 1, and 0 stands for text that is UTF-8 throughout.
    QTest::addColumn<qsizetype>("line");
    QTest::newRow("UTF-8") << QByteArray("ĉu\nŝi\n\xF0\x9F\x98\x80\n") << qsizetype(0);
    QTest::newRow("Latin-1 on line 3") << QByteArray("a\nb\nc\xE6u\n") << qsizetype(3);
    QTest::newRow("ISO-8859-3 at the start") << QByteArray("\xE6u") << qsizetype(1);
    QTest::newRow("overlong slash") << QByteArray("a\n\xC0\xAF") << qsizetype(2);
    QTest::newRow("overlong slash in three bytes") << QByteArray("a\n\xE0\x80\xAF") << qsizetype(2);
    QTest::newRow("overlong slash in four bytes") << QByteArray("\xF0\x80\x80\xAF") << qsizetype(1);
    // The last two bytes are a whole ĉ, but the first C4 is still waiting for its continuation
    // byte when the second arrives.
    QTest::newRow("a sequence cut by the next") << QByteArray("\xC4\xC4\x89") << qsizetype(1);
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << qsizetype(1);
    // These bytes would decode to U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(1);
    // Nothing is wrong until the text ends, so the check fed in pieces can only tell in finish.
    QTest::newRow("cut at the end") << QByteArray("a\nb\n\xC4") << qsizetype(3);
    QTest::newRow("a lone continuation byte") << QByteArray("\x89") << qsizetype(1);
}

void TestUtf8Conversion::notUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, line);
    QCOMPARE(firstLineNotUtf8(bytes), line);
    // Checked a byte at a time, it is found on the same line.
    Utf8Check check;
    for (const char byte : bytes)
        check.add(QByteArrayView(&byte, 1));
    // The answers of the single add calls are passed over, since finish speaks for the whole text;
    // badLine is read after it so that a sequence cut at the end is counted.
    QCOMPARE(check.finish(), line == 0);
    QCOMPARE(check.badLine(), line);
}

void TestUtf8Conversion::inPieces_data()
{
    QTest::addColumn<FileConversion>("conversion");
    QTest::addColumn<qsizetype>("pieceSize");
    // Both ĉ and cx take two bytes, so pieces of 1, 3 and 5 bytes cut some of them in half.
    for (const qsizetype size : {1, 2, 3, 5, 64, 4096}) {
        QTest::addRow("from x, pieces of %lld", qlonglong(size))
            << FileConversion::FromXSystem << size;
        QTest::addRow("to x, pieces of %lld", qlonglong(size)) << FileConversion::ToXSystem << size;
    }
}

// The proverbs cut into pieces of every size, a letter and a word split
// anywhere: the pieces converted and joined are the whole converted, and
// the check finds them UTF-8.
void TestUtf8Conversion::inPieces()
{
    QFETCH(FileConversion, conversion);
    QFETCH(qsizetype, pieceSize);
    const QByteArray letters = contentsOf(u"/usr/share/games/fortunes/eo/proverbaro"_qs);
    QVERIFY(letters.size() > 90000);
    QByteArray text = conversion == FileConversion::FromXSystem
        ? convertedUtf8(letters, FileConversion::ToXSystem)
        : letters;
    // Small pieces take long: a few hundred lines of them.
    if (pieceSize < 64)
        text.truncate(text.indexOf('\n', 20000) + 1);
    NotationPieces pieces(conversion);
    Utf8Check check;
    QByteArray joined;
    for (qsizetype at = 0; at < text.size(); at += pieceSize) {
        const QByteArrayView piece =
            QByteArrayView(text).sliced(at).first(std::min(pieceSize, text.size() - at));
        QVERIFY(check.add(piece));
        joined += pieces.add(piece);
    }
    joined += pieces.finish();
    QVERIFY(check.finish());
    QCOMPARE(joined, convertedUtf8(text, conversion));
}

namespace {

// The pieces of `size` bytes each, converted and joined.
QByteArray convertedInPieces(const QByteArray &text, FileConversion conversion, qsizetype size,
                             qsizetype longestWord)
{
    NotationPieces pieces(conversion, longestWord);
    QByteArray joined;
    for (qsizetype at = 0; at < text.size(); at += size)
        joined +=
            pieces.add(QByteArrayView(text).sliced(at).first(std::min(size, text.size() - at)));
    return joined + pieces.finish();
}

QByteArray times(const char *bytes, int count)
{
    return QByteArray(bytes).repeated(count);
}

} // namespace

void TestUtf8Conversion::longRuns_data()
{
    QTest::addColumn<FileConversion>("conversion");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("asTheWindow"); // where the cuts change nothing
    const auto from = FileConversion::FromXSystem;
    const auto to = FileConversion::ToXSystem;
    QTest::newRow("letters and pairs") << from << times("sxia", 30) + times("b", 40) + "gx" << true;
    QTest::newRow("pairs only") << from << times("cx", 60) << true;
    QTest::newRow("ux after consonants") << from << times("nux", 40) << true;
    QTest::newRow("capital pairs") << from << times("CXU", 40) << true;
    QTest::newRow("combining marks") << from << times("c\xCC\x82u\xCC\x86", 30) << true;
    QTest::newRow("between two runs") << from << times("cx", 30) + " " + times("sx", 30) << true;
    QTest::newRow("x's alone") << from << times("x", 100) << true;
    QTest::newRow("a pair and x's: no place to cut") << from << "c" + times("x", 99) << false;
    QTest::newRow("a file name at the end") << from << times("cxa", 30) + ".txt" << false;
    QTest::newRow("letters to x") << to << times("ĉŝaŭ", 30) << true;
    QTest::newRow("capitals to x") << to << times("ĈIUJ", 30) << true;
    QTest::newRow("ŭ after consonants to x") << to << times("dŭ", 50) << true;
    QTest::newRow("capital ŭ after capitals, no place to cut") << to << times("DŬ", 50) << false;
    QTest::newRow("letters only, no place to cut") << to << times("ĉ", 80) << false;
    QTest::newRow("other scripts") << to << times("日本語ĉ", 30) << true;
}

// A run without white space far longer than a word (here 16 bytes) is read
// in parts: the same however the text comes in pieces, and the same as the
// window's wherever a cut could be made between two letters that do not
// look at each other.
void TestUtf8Conversion::longRuns()
{
    QFETCH(FileConversion, conversion);
    QFETCH(QByteArray, text);
    QFETCH(bool, asTheWindow);
    constexpr qsizetype longest = 16;
    const QByteArray whole = convertedInPieces(text, conversion, text.size(), longest);
    for (const qsizetype size : {1, 2, 3, 7, 16, 17, 33})
        QCOMPARE(convertedInPieces(text, conversion, size, longest), whole);
    if (asTheWindow)
        QCOMPARE(whole, byTheWindow(text, conversion));
    QVERIFY(QStringView(QString::fromUtf8(whole)).isValidUtf16());
}

// The converted text comes out as fast as the text comes in, a word behind
// at the most: a run without white space waits no longer than longestWord.
void TestUtf8Conversion::aLongRunWaitsNoLongerThanAWord()
{
    constexpr qsizetype longest = 64;
    NotationPieces pieces(FileConversion::FromXSystem, longest);
    const QByteArray piece = times("sxa", 10);
    qsizetype in = 0;
    qsizetype out = 0;
    for (int i = 0; i < 1000; ++i) {
        in += piece.size();
        out += pieces.add(piece).size();
        QVERIFY2(in - out <= longest + piece.size(), qPrintable(QString::number(in - out)));
    }
    out += pieces.finish().size();
    QCOMPARE(out, in); // sx and ŝ are two bytes each
}

namespace {

// The text as typed without hats, or in the h-system (ĉ as ch, ŭ as u).
QByteArray withoutHats(const QByteArray &letters, bool hSystem)
{
    QString text = QString::fromUtf8(letters);
    for (const EsperantoLetter &letter : esperantoLetters) {
        const bool pair = hSystem && letter.base != u'u';
        const QString small = QString(QChar(letter.base)) + (pair ? u"h"_qs : QString());
        const QString capital = QString(QChar(letter.capitalBase())) + (pair ? u"h"_qs : QString());
        text.replace(QChar(letter.small), small).replace(QChar(letter.capital), capital);
    }
    return text.toUtf8();
}

} // namespace

void TestUtf8Conversion::hatsInPieces_data()
{
    QTest::addColumn<bool>("hSystem");
    QTest::addColumn<qsizetype>("pieceSize");
    QTest::addColumn<QByteArray>("opening"); // what the text starts with
    for (const bool hSystem : {false, true}) {
        for (const qsizetype size : {7, 4096, 65536}) {
            QTest::addRow("%s, pieces of %lld", hSystem ? "h-system" : "bare", qlonglong(size))
                << hSystem << size << QByteArray();
        }
    }
    QTest::newRow("a byte-order mark cut") << false << qsizetype(1) << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("one hatted word at the end") << false << qsizetype(4096) << QByteArray();
}

// The proverbs typed without hats or in the h-system, read in pieces that
// cut sentences, words and letters anywhere: joined, what the whole text
// gives, which the h-system and the hats of the whole text decide.
void TestUtf8Conversion::hatsInPieces()
{
    QFETCH(bool, hSystem);
    QFETCH(qsizetype, pieceSize);
    QFETCH(QByteArray, opening);
    const EoDictionary &dictionary = EoDictionary::shared();
    QVERIFY2(dictionary.isAvailable(), "myspell-eo is not installed");
    QByteArray letters = contentsOf(u"/usr/share/games/fortunes/eo/proverbaro"_qs);
    QVERIFY(letters.size() > 90000);
    letters.truncate(letters.indexOf('\n', pieceSize < 64 ? 3000 : 40000) + 1);
    QByteArray text = opening + withoutHats(letters, hSystem);
    if (QByteArrayView(QTest::currentDataTag()).contains("hatted word"))
        text += "ĉiu\n"; // a text with hats reads its bare words otherwise
    HatsPieces pieces(dictionary);
    const auto eachPiece = [&](const std::function<void(QByteArrayView)> &take) {
        for (qsizetype at = 0; at < text.size(); at += pieceSize)
            take(QByteArrayView(text).sliced(at).first(std::min(pieceSize, text.size() - at)));
    };
    eachPiece([&](QByteArrayView piece) { pieces.survey(piece); });
    QByteArray joined;
    eachPiece([&](QByteArrayView piece) { joined += pieces.add(piece); });
    joined += pieces.finish();
    const QByteArray whole = convertedUtf8(text, FileConversion::Hats, &dictionary);
    QCOMPARE(joined, whole);
    QVERIFY(whole != text);
    QVERIFY(whole.startsWith(opening));
}

namespace {

// Every notation's signs where a cut may fall: inside them, after a LaTeX
// accent's space, inside a pair of broken UTF-8 and between carets.
const QByteArray signs = "Cxu C^i ^cu au^ tu^splato c^2 ^C (s^N^P) \\^ cu \\u{u} \\^{\\j} "
                         "\\usepackage &#265;u &#x109; &ccirc; &amp; \xC3\x84\xE2\x80\xB0"
                         "ambro "
                         "\xC3\x85\xC2\xADto c\xCC\x82u \xC4\x89^ /usr/s^i \xEF\xBB\xBF\n"
                         "\\^ \\u  u ^^ci c^^^";

} // namespace

void TestUtf8Conversion::anySurveyTellsTheCarets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("caretsBefore");
    QTest::newRow("after") << QByteArray("C^i au^ s^i") << false;
    QTest::newRow("before") << QByteArray("^Ci a^u ^si") << true;
    QTest::newRow("between base letters: neither") << QByteArray("tu^splato") << false;
    QTest::newRow("LaTeX's tell nothing") << QByteArray("C^u vi \\^satas \\^gin") << false;
    QTest::newRow("more before than after") << QByteArray("^cu ^ga au^") << true;
}

// Cut anywhere, the survey counts the same.
void TestUtf8Conversion::anySurveyTellsTheCarets()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, caretsBefore);
    for (qsizetype size = 1; size <= text.size(); ++size) {
        AnySurvey survey;
        for (qsizetype at = 0; at < text.size(); at += size)
            survey.add(QByteArrayView(text).sliced(at).first(std::min(size, text.size() - at)));
        survey.add({}, true);
        QCOMPARE(survey.reading(nullptr).caretsBefore, caretsBefore);
    }
}

void TestUtf8Conversion::notationsInPieces_data()
{
    QTest::addColumn<FileConversion>("conversion");
    QTest::newRow("from any") << FileConversion::FromAny;
    for (const Notation notation :
         {Notation::Caret, Notation::CaretBefore, Notation::Latex, Notation::Html}) {
        QTest::addRow("from %s", qPrintable(notationName(notation)))
            << FileConversion::from(notation);
        QTest::addRow("to %s", qPrintable(notationName(notation))) << FileConversion::to(notation);
    }
    QTest::newRow("to h") << FileConversion::to(Notation::HSystem);
}

// Cut anywhere, each notation's pieces, and FromAny's survey, give what the
// whole text gives, and what the window gives for it.
void TestUtf8Conversion::notationsInPieces()
{
    QFETCH(FileConversion, conversion);
    const QByteArray text = signs + " " + convertedUtf8(signs, FileConversion::ToXSystem);
    const QByteArray whole = convertedUtf8(text, conversion);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder.decode(text);
    const bool fromAny = conversion == FileConversion::FromAny;
    const QString byTheWindow = fromAny
        ? fromAnyNotation(decoded, nullptr, anyNotationReading(decoded, nullptr))
        : conversion.kind == FileConversion::Kind::From ? fromNotation(decoded, conversion.notation)
                                                        : toNotation(decoded, conversion.notation);
    QCOMPARE(QString::fromUtf8(whole), byTheWindow);
    QVERIFY(whole != text);
    for (qsizetype size = 1; size <= 9; ++size) {
        AnySurvey survey;
        for (qsizetype at = 0; at < text.size(); at += size)
            survey.add(QByteArrayView(text).sliced(at).first(std::min(size, text.size() - at)));
        survey.add({}, true);
        NotationPieces pieces(conversion, longestFileWord, survey.reading(nullptr));
        QByteArray joined;
        for (qsizetype at = 0; at < text.size(); at += size)
            joined +=
                pieces.add(QByteArrayView(text).sliced(at).first(std::min(size, text.size() - at)));
        joined += pieces.finish();
        QCOMPARE(joined, whole);
    }
}

QTEST_GUILESS_MAIN(TestUtf8Conversion)
#include "tst_utf8conversion.moc"
