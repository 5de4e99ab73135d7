// The notations besides the x-system (tst_xsystem): carets after and
// before, LaTeX and HTML, written and read, and all at once.
#include "notations.h"

#include <QTest>

Q_DECLARE_METATYPE(Notation)

class TestNotations : public QObject
{
    Q_OBJECT

private slots:
    void names();
    void fromNotation_data();
    void fromNotation();
    void toNotation_data();
    void toNotation();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfEveryShortString_data();
    void roundTripOfEveryShortString();
    void fromAnyNotation_data();
    void fromAnyNotation();
    void brokenUtf8IsMendedWhereTheTextSaysSo_data();
    void brokenUtf8IsMendedWhereTheTextSaysSo();
    void caretKeepsItsPlace_data();
    void caretKeepsItsPlace();
};

namespace {

const QList<Notation> exactNotations{Notation::XSystem, Notation::Caret, Notation::CaretBefore,
                                     Notation::Latex, Notation::Html};

} // namespace

void TestNotations::names()
{
    for (const Notation notation : exactNotations + QList<Notation>{Notation::HSystem})
        QCOMPARE(notationNamed(notationName(notation)), notation);
    QCOMPARE(notationName(Notation::CaretBefore), u"caret-before"_qs);
    QCOMPARE(notationNamed(u"latin3"), std::nullopt); // an encoding, the filter's own
    QCOMPARE(notationNamed(u"Caret"), std::nullopt);
}

void TestNotations::fromNotation_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("letters");
    const Notation caret = Notation::Caret;
    const Notation before = Notation::CaretBefore;
    const Notation latex = Notation::Latex;
    const Notation html = Notation::Html;

    QTest::newRow("caret: every letter") << caret << "c^g^h^j^s^u^ C^G^H^J^S^U^"
                                         << "ĉĝĥĵŝŭ ĈĜĤĴŜŬ";
    QTest::newRow("caret: a capital, a letter after") << caret << "C^i-momente"
                                                      << "Ĉi-momente";
    QTest::newRow("caret: a letter before, at the end") << caret << "au^ ankau^."
                                                        << "aŭ ankaŭ.";
    QTest::newRow("caret: doubled, a caret") << caret << "c^^i"
                                             << "c^i";
    QTest::newRow("caret: tripled, the letter and a caret") << caret << "c^^^"
                                                            << "ĉ^";
    QTest::newRow("caret: after no base letter") << caret << "a^ x^y ^"
                                                 << "a^ x^y ^";
    QTest::newRow("caret: at a line's edges") << caret << "c^\ns^"
                                              << "ĉ\nŝ";
    QTest::newRow("caret: an exponent stays") << caret << "c^2 x^2 u^{n} s^(t) c^^2"
                                              << "c^2 x^2 u^{n} s^(t) c^^2";
    QTest::newRow("caret: a combining mark is mended") << caret << "c\u0302u^"
                                                       << "ĉŭ";
    QTest::newRow("caret: keys with Ctrl") << caret << "(s^N^P) ^U^N"
                                           << "(s^N^P) ^U^N";
    QTest::newRow("caret: all capitals") << caret << "S^ELAJ^O"
                                         << "ŜELAĴO";
    QTest::newRow("caret: reads no other notation") << caret << "^cu cxu \\^c &#265;"
                                                    << "^cu cxu \\^c &#265;";

    QTest::newRow("before: every letter") << before << "a^c^g^h^j^s^u a^C^G^H^J^S^U"
                                          << "aĉĝĥĵŝŭ aĈĜĤĴŜŬ";
    QTest::newRow("before: a capital, a letter after") << before << "^Ci ^cu"
                                                       << "Ĉi ĉu";
    QTest::newRow("before: a letter before") << before << "a^u, ^gan^go"
                                             << "aŭ, ĝanĝo";
    QTest::newRow("before: doubled, a caret") << before << "^^ci"
                                              << "^ci";
    QTest::newRow("before: tripled, a caret and the letter") << before << "^^^ci"
                                                             << "^ĉi";
    QTest::newRow("before: a prompt's key") << before << "^C (^C) ^c, ^D"
                                            << "^C (^C) ^c, ^D";
    QTest::newRow("before: before no base letter") << before << "^a [^ ^"
                                                   << "^a [^ ^";
    QTest::newRow("before: at a line's edges") << before << "^ci\n^gi"
                                               << "ĉi\nĝi";
    QTest::newRow("before: reads no caret after") << before << "c^i"
                                                  << "c^i";

    QTest::newRow("latex: every letter")
        << latex << "\\^c\\^g\\^h\\^j\\^s\\u{u} \\^C\\^G\\^H\\^J\\^S\\u{U}"
        << "ĉĝĥĵŝŭ ĈĜĤĴŜŬ";
    QTest::newRow("latex: braced") << latex << "\\^{c}e\\^{G}"
                                   << "ĉeĜ";
    QTest::newRow("latex: a space between") << latex << "\\^ ci \\u uo \\u Uo"
                                            << "ĉi ŭo Ŭo";
    QTest::newRow("latex: two spaces part them") << latex << "\\^  c"
                                                 << "\\^  c";
    QTest::newRow("latex: a dotless j") << latex << "\\^\\j \\^{\\j}aro"
                                        << "ĵ ĵaro";
    QTest::newRow("latex: letters before and after") << latex << "a\\u{u}to \\^ce\\^{h}o"
                                                     << "aŭto ĉeĥo";
    QTest::newRow("latex: commands that begin alike") << latex << "\\usepackage \\uline \\u{x}"
                                                      << "\\usepackage \\uline \\u{x}";
    QTest::newRow("latex: a circumflex on u is another letter") << latex << "\\^u \\^{a}"
                                                                << "\\^u \\^{a}";
    QTest::newRow("latex: a line break makes a path") << latex << "\\\\^c"
                                                      << "\\\\^c";
    QTest::newRow("latex: doubled accents") << latex << "\\^\\^c"
                                            << "\\^ĉ";
    QTest::newRow("latex: at the end") << latex << "a\\^ b\\u"
                                       << "a\\^ b\\u";
    QTest::newRow("latex: an open brace") << latex << "\\^{c \\u{u"
                                          << "\\^{c \\u{u";

    QTest::newRow("html: every letter") << html
                                        << "&#265;&#285;&#293;&#309;&#349;&#365; "
                                           "&#264;&#284;&#292;&#308;&#348;&#364;"
                                        << "ĉĝĥĵŝŭ ĈĜĤĴŜŬ";
    QTest::newRow("html: hexadecimal") << html << "&#x109;&#X11d;&#x16C;"
                                       << "ĉĝŬ";
    QTest::newRow("html: named") << html
                                 << "&ccirc;&gcirc;&hcirc;&jcirc;&scirc;&ubreve; "
                                    "&Ccirc;&Gcirc;&Hcirc;&Jcirc;&Scirc;&Ubreve;"
                                 << "ĉĝĥĵŝŭ ĈĜĤĴŜŬ";
    QTest::newRow("html: letters before and after") << html << "a&#365;to &ccirc;u"
                                                    << "aŭto ĉu";
    QTest::newRow("html: leading zeros") << html << "&#0265; &#x0109;"
                                         << "ĉ ĉ";
    QTest::newRow("html: no Esperanto letter") << html << "&amp; &#233; &eacute; &lt;c&gt;"
                                               << "&amp; &#233; &eacute; &lt;c&gt;";
    QTest::newRow("html: no semicolon") << html << "&#265 &ccirc &#x109"
                                        << "&#265 &ccirc &#x109";
    QTest::newRow("html: no digits") << html << "&#; &#x; &#-265; &#+265;"
                                     << "&#; &#x; &#-265; &#+265;";
    QTest::newRow("html: doubled ampersand") << html << "&&#265;"
                                             << "&ĉ";
    QTest::newRow("html: a code point beyond") << html << "&#65801; &#x10109;"
                                               << "&#65801; &#x10109;";

    QTest::newRow("an address stays") << caret << "https://c^u.example.org/s^i"
                                      << "https://c^u.example.org/s^i";
    QTest::newRow("an e-mail address stays") << html << "s&#349;i@ekzemplo.org"
                                             << "s&#349;i@ekzemplo.org";
    QTest::newRow("a path stays") << before << "/usr/^ci ~/^si"
                                  << "/usr/^ci ~/^si";
    QTest::newRow("an option stays") << caret << "--c^u -s^"
                                     << "--c^u -s^";
    QTest::newRow("LaTeX is no Windows path") << latex << "C:\\^cefo"
                                              << "C:\\^cefo";
    QTest::newRow("a Windows path stays") << caret << "C:\\Uzantoj\\c^u"
                                          << "C:\\Uzantoj\\c^u";
}

void TestNotations::fromNotation()
{
    QFETCH(Notation, notation);
    QFETCH(QString, written);
    QFETCH(QString, letters);
    QCOMPARE(::fromNotation(written, notation), letters);
}

void TestNotations::toNotation_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("written");
    const Notation caret = Notation::Caret;
    const Notation before = Notation::CaretBefore;

    QTest::newRow("x") << Notation::XSystem << "Ĉu ŝi aŭ?"
                       << "Cxu sxi aux?";
    QTest::newRow("h") << Notation::HSystem << "Ĉu ŝi aŭ ĝis Eĥo?"
                       << "Chu shi au ghis Ehho?";
    QTest::newRow("h: among capitals") << Notation::HSystem << "ĈIUJ Ĉu Ĥ AŬ"
                                       << "CHIUJ Chu Hh AU";
    QTest::newRow("caret") << caret << "Ĉu ŝi aŭ?"
                           << "C^u s^i au^?";
    QTest::newRow("caret: a caret after a base letter is doubled") << caret << "c^i c^^"
                                                                   << "c^^i c^^^^";
    QTest::newRow("caret: a caret after a letter") << caret << "ĉ^"
                                                   << "c^^^";
    QTest::newRow("caret: before a digit the letter stays") << caret << "ĉ2 c^2 ŭ(1)"
                                                            << "ĉ2 c^2 ŭ(1)";
    QTest::newRow("caret before") << before << "Ĉu ŝi aŭ?"
                                  << "^Cu ^si a^u?";
    QTest::newRow("caret before: a caret before a base letter is doubled") << before << "^ci [^a]"
                                                                           << "^^ci [^a]";
    QTest::newRow("caret before: a caret before a letter") << before << "^ĉi"
                                                           << "^^^ci";
    QTest::newRow("caret before: a word's only letter stays") << before << "ĉ (ŭ) ^c"
                                                              << "ĉ (ŭ) ^c";
    QTest::newRow("latex") << Notation::Latex << "Ĉu aŭ Ŭ ĵaŭdo?"
                           << "\\^Cu a\\u{u} \\u{U} \\^ja\\u{u}do?";
    QTest::newRow("html") << Notation::Html << "Ĉu aŭ?"
                          << "&#264;u a&#365;?";
    QTest::newRow("combining marks are mended first") << Notation::Html << "c\u0302u\u0306"
                                                      << "&#265;&#365;";
    QTest::newRow("an e-mail address stays") << Notation::Latex << "ŝi@ekzemplo.org"
                                             << "ŝi@ekzemplo.org";
}

void TestNotations::toNotation()
{
    QFETCH(Notation, notation);
    QFETCH(QString, letters);
    QFETCH(QString, written);
    QCOMPARE(::toNotation(letters, notation), written);
}

void TestNotations::roundTrip_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("letters");
    const QStringList texts{
        u"Ĉu vi ŝatas ĝin? Ĝis la ĵaŭdo, ĈIUJ ĤORO."_qs,
        u"c^ ĉ^ ^c ^ĉi ĉ2 c^2 ^^ x^2 [^] ^C"_qs,
        u"kaj/aŭ (ĉu?) «ŝi» — eĥoŝanĝo\n\tĵurnalo"_qs,
        // Written, the letters would make keys with Ctrl.
        u"Ŭ^N Ĉ^P ^ĝ^A"_qs,
        // Written in LaTeX, "c:\u{U}" would begin as a drive's path does.
        u"c:Ŭ ĉ:ŝ D:ĝi"_qs,
    };
    for (const Notation notation : exactNotations) {
        for (const QString &text : texts)
            QTest::addRow("%s: %s", qPrintable(notationName(notation)), qPrintable(text.first(12)))
                << notation << text;
    }
}

void TestNotations::roundTrip()
{
    QFETCH(Notation, notation);
    QFETCH(QString, letters);
    const QString written = ::toNotation(letters, notation);
    QCOMPARE(::fromNotation(written, notation), letters);
    QCOMPARE(::toNotation(::fromNotation(written, notation), notation), written);
}

void TestNotations::roundTripOfEveryShortString_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("caret") << Notation::Caret << u"cĉŭU^a2 "_qs;
    QTest::newRow("caret before") << Notation::CaretBefore << u"cĉŭU^a2 "_qs;
    QTest::newRow("latex") << Notation::Latex << u"cĉŭU{a "_qs;
    QTest::newRow("html") << Notation::Html << u"cĉŭU;a "_qs;
}

// Every string of up to five characters from a few that matter: letters to
// the notation and back gives the text again.
void TestNotations::roundTripOfEveryShortString()
{
    QFETCH(Notation, notation);
    QFETCH(QString, alphabet);
    QList<QString> strings{QString()};
    for (int length = 1; length <= 5; ++length) {
        QList<QString> longer;
        for (const QString &shorter : std::as_const(strings)) {
            for (const QChar c : alphabet) {
                const QString text = shorter + c;
                const QString written = ::toNotation(text, notation);
                const QString back = ::fromNotation(written, notation);
                if (back != text)
                    QFAIL(qPrintable(
                        u"\"%1\" gave \"%2\" and back \"%3\""_qs.arg(text, written, back)));
                longer << text;
            }
        }
        strings = longer;
    }
}

void TestNotations::fromAnyNotation_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("letters");
    QTest::newRow("each notation") << "Cxu C^i ^ci \\^cu &#265;u &ccirc;u c\u0302u"
                                   << "Ĉu Ĉi ĉi ĉu ĉu ĉu ĉu";
    QTest::newRow("in one word") << "sxang^o"
                                 << "ŝanĝo";
    QTest::newRow("x after a base letter, then a caret") << "cx^i"
                                                         << "ĉ^i";
    QTest::newRow("an x after another notation's letter is an x") << "\\^gXin ^gx c^x &#285;x"
                                                                  << "ĝXin ĝx ĉx ĝx";
    QTest::newRow("a caret after a base letter is the caret after") << "^c^"
                                                                    << "^ĉ";
    QTest::newRow("LaTeX across a space") << "\\^ cu"
                                          << "ĉu";
    QTest::newRow("what each leaves alone") << "Linuxx c^2 ^C \\usepackage &amp; (s^N^P)"
                                            << "Linux c^2 ^C \\usepackage &amp; (s^N^P)";
    QTest::newRow("an e-mail address") << "sxi@ekzemplo.org"
                                       << "sxi@ekzemplo.org";
    QTest::newRow("the x-system reads paths and options, as ever") << "/usr/sxi --sxi"
                                                                   << "/usr/ŝi --ŝi";
    QTest::newRow("the others leave them") << "/usr/s^i --s^i"
                                           << "/usr/s^i --s^i";
    QTest::newRow("ŭ after a consonant is no reading") << "C^u vi ^satas"
                                                       << "Ĉu vi ŝatas";
    QTest::newRow("carets before: after no vowel, a caret goes with the letter after")
        << "tu^splato au^"
        << "tuŝplato aŭ";
    QTest::newRow("a caret beside a u after no vowel is code's or markup's")
        << "[:^upper:] ^{unu^}"
        << "[:^upper:] ^{unu^}";
    QTest::newRow("ŭ begins a name before a vowel, and follows one past signs")
        << "^Uakajama (a)^utomate (a)u^tomate"
        << "Ŭakajama (a)ŭtomate (a)ŭtomate";
    QTest::newRow("text with its letters") << "Ĉu ŝi?"
                                           << "Ĉu ŝi?";
}

void TestNotations::fromAnyNotation()
{
    QFETCH(QString, written);
    QFETCH(QString, letters);
    QCOMPARE(::fromAnyNotation(written), letters);
}

void TestNotations::brokenUtf8IsMendedWhereTheTextSaysSo_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("isWord");
    QTest::addColumn<QString>("letters");
    const QString twoPairs = u"Ä‰ambro aÅ\u00ADto"_qs;
    QTest::newRow("two pairs") << twoPairs << false << "ĉambro aŭto";
    QTest::newRow("one pair that makes a word") << "la Ä‰ambro" << true << "la ĉambro";
    QTest::newRow("one pair that makes no word") << "la Ä‰ambro" << false << "la Ä‰ambro";
    QTest::newRow("no pair") << "Ärger Åsa" << true << "Ärger Åsa";
    QTest::newRow("in an option too")
        << u"--feature[=APARTAÄ´O] Ä‰i"_qs << false << "--feature[=APARTAĴO] ĉi";
    QTest::newRow("with x-system text") << u"sxi kaj Ä‰i Ä\u009Di"_qs << false << "ŝi kaj ĉi ĝi";
}

void TestNotations::brokenUtf8IsMendedWhereTheTextSaysSo()
{
    QFETCH(QString, written);
    QFETCH(bool, isWord);
    QFETCH(QString, letters);
    QStringList asked;
    AnyNotationReading reading;
    reading.broken = {brokenPairsIn(written), [&](const QString &word) {
                          asked << word;
                          return isWord;
                      }};
    QCOMPARE(::fromAnyNotation(written, nullptr, reading), letters);
    if (reading.broken.pairsInText == 1)
        QCOMPARE(asked, QStringList{u"ĉambro"_qs});
}

void TestNotations::caretKeepsItsPlace_data()
{
    QTest::addColumn<Notation>("notation");
    QTest::addColumn<bool>("toLetters");
    QTest::addColumn<QString>("text"); // "|" marks the caret
    QTest::addColumn<QString>("expected");
    QTest::newRow("caret: after the sign") << Notation::Caret << true << "c^|u"
                                           << "ĉ|u";
    QTest::newRow("caret: inside the sign") << Notation::Caret << true << "c|^u"
                                            << "ĉ|u";
    QTest::newRow("caret: before the sign") << Notation::Caret << true << "a|c^u"
                                            << "a|ĉu";
    QTest::newRow("caret: in an exponent that stays") << Notation::Caret << true << "c^|2"
                                                      << "c^|2";
    QTest::newRow("caret: after the text") << Notation::Caret << true << "c^u|"
                                           << "ĉu|";
    QTest::newRow("latex: inside the sign") << Notation::Latex << true << "\\u{|u}o"
                                            << "ŭ|o";
    QTest::newRow("latex: across a space") << Notation::Latex << true << "\\^ |c x"
                                           << "ĉ| x";
    QTest::newRow("html: inside the sign") << Notation::Html << true << "&#2|65;u"
                                           << "ĉ|u";
    QTest::newRow("html: after a word") << Notation::Html << true << "&#265;u |a"
                                        << "ĉu |a";
    QTest::newRow("before: a word that stays") << Notation::CaretBefore << true << "^|C"
                                               << "^|C";
    QTest::newRow("to caret: after a letter") << Notation::Caret << false << "ĉ|u"
                                              << "c^|u";
    QTest::newRow("to html: before a letter") << Notation::Html << false << "a|ŭ"
                                              << "a|&#365;";
    QTest::newRow("to caret before: a word that stays") << Notation::CaretBefore << false << "(ĉ|)"
                                                        << "(ĉ|)";
}

void TestNotations::caretKeepsItsPlace()
{
    QFETCH(Notation, notation);
    QFETCH(bool, toLetters);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    const QString converted =
        toLetters ? ::fromNotation(text, notation, &caret) : ::toNotation(text, notation, &caret);
    QCOMPARE(converted.first(caret) + u'|' + converted.sliced(caret), expected);
}

QTEST_APPLESS_MAIN(TestNotations)
#include "tst_notations.moc"
