#include "xsystem.h"

#include <QTest>

class TestXSystem : public QObject
{
    Q_OBJECT

private slots:
    void fromXSystem_data();
    void fromXSystem();
    void toXSystem_data();
    void toXSystem();
    void roundTrip_data();
    void roundTrip();
    void roundTripOfEveryShortString();
    void caretKeepsItsPlace_data();
    void caretKeepsItsPlace();
};

void TestXSystem::fromXSystem_data()
{
    // QTest stores a narrow literal streamed into a row as a QString read from UTF-8, which is why
    // it fits a QString column. The accented letters therefore depend on this file staying UTF-8.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The bare ux converts here only because it starts a word; behind a consonant the same pair
    // would stay.
    QTest::newRow("each small letter") << "cx gx hx jx sx ux"
                                       << "ĉ ĝ ĥ ĵ ŝ ŭ";
    QTest::newRow("each capital") << "Cx Gx Hx Jx Sx Ux"
                                  << "Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ";
    QTest::newRow("capital X") << "CX GX HX JX SX UX"
                               << "Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ";
    QTest::newRow("the base letter's case decides") << "cX sX"
                                                    << "ĉ ŝ";
    QTest::newRow("a sentence") << "Cxu vi sxatas gxin?"
                                << "Ĉu vi ŝatas ĝin?";
    QTest::newRow("all capitals") << "CXIUJ HXORO"
                                  << "ĈIUJ ĤORO";
    QTest::newRow("doubled x keeps the pair") << "cxx"
                                              << "cx";
    QTest::newRow("doubled x in a word") << "Linuxx"
                                         << "Linux";
    QTest::newRow("doubled capital X") << "LINUXX"
                                       << "LINUX";
    // The x's behind a base letter count as one run. An odd run makes the accented letter and
    // leaves one x for each further two; an even run keeps the base letter with half the x's. So
    // cxxx is 1 + 2 and gives ĉx, while cxxxx is 4 halved and gives cxx. A u after a consonant has
    // its own rule for odd runs, in the rows further down.
    QTest::newRow("tripled x: the letter, then an x") << "cxxx"
                                                      << "ĉx";
    QTest::newRow("four x: the pair, then an x") << "cxxxx"
                                                 << "cxx";
    QTest::newRow("capital letter, then a capital X") << "UXXX"
                                                      << "ŬX";
    QTest::newRow("at the very start and end") << "sxangxx"
                                               << "ŝangx";
    QTest::newRow("ends on x") << "ux"
                               << "ŭ";
    // No base letter stands before these x's, so not even the doubled one is halved.
    QTest::newRow("x alone") << "x X xx"
                             << "x X xx";
    QTest::newRow("other letters before x") << "ax bx ex zx"
                                            << "ax bx ex zx";
    QTest::newRow("combining circumflex")
        << QStringLiteral("c\u0302 g\u0302 h\u0302 j\u0302 s\u0302 S\u0302") << "ĉ ĝ ĥ ĵ ŝ Ŝ";
    QTest::newRow("combining breve on u") << QStringLiteral("u\u0306 U\u0306") << "ŭ Ŭ";
    // On u a caron is taken for the breve, whether it is part of the letter or a combining mark.
    // On other letters it stays a caron, as the row with č š ž shows.
    QTest::newRow("u with caron") << QStringLiteral("a\u01D4 \u01D3") << "aŭ Ŭ";
    QTest::newRow("u with combining caron") << QStringLiteral("au\u030C U\u030C") << "aŭ Ŭ";
    QTest::newRow("wrong mark stays")
        << QStringLiteral("u\u0302 c\u0306 a\u0302") << QStringLiteral("u\u0302 c\u0306 a\u0302");
    QTest::newRow("other languages' letters stay") << "č š ž ç ü é"
                                                   << "č š ž ç ü é";
    QTest::newRow("already precomposed") << "ĉĝĥĵŝŭ"
                                         << "ĉĝĥĵŝŭ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("lines") << "sx\ncx\r\n"
                           << "ŝ\nĉ\r\n";

    // ux after a consonant letter is English; after a vowel, or starting a
    // word, it is ŭ.
    QTest::newRow("English ux words stay") << "Linux flux crux deluxe tuxedo luxury Luxembourg"
                                           << "Linux flux crux deluxe tuxedo luxury Luxembourg";
    QTest::newRow("ux after a vowel") << "aux euxro bouxlo kiloUXato"
                                      << "aŭ eŭro boŭlo kiloŬato";
    QTest::newRow("ux starting a word") << "uxa Ux (ux"
                                        << "ŭa Ŭ (ŭ";
    // Here a single x already means a plain x, so the letter needs a longer run: dux stays dux,
    // duxx gives dux and duxxx gives dŭ.
    QTest::newRow("after a consonant, three x make the letter") << "duxxxma DUXXXMA"
                                                                << "dŭma DŬMA";
    QTest::newRow("after a consonant, a doubled x is an x") << "Linuxx fluxxxx"
                                                            << "Linux fluxx";
    // The consonant before g makes no difference, unlike the one before u: ngx still gives nĝ.
    QTest::newRow("the other letters after a consonant") << "Vojagxo mangxi"
                                                         << "Vojaĝo manĝi";
    // The u follows the x of the first pair, which counts as a consonant, so the second x stays an
    // x.
    QTest::newRow("a paired x is a consonant") << "sxux"
                                               << "ŝux";
    // A pasted hash or base64 block: read in one pass, whatever its length.
    QTest::newRow("a word of a million letters")
        << QString(1000000, u'u') << QString(1000000, u'u');
    // The pair in front makes the text really change, so the long rest has to be carried over into
    // a converted result.
    QTest::newRow("a million letters after a pair")
        << u"cx"_qs + QString(1000000, u'c') << u"ĉ"_qs + QString(1000000, u'c');

    // Addresses and file names are left exactly as they are.
    QTest::newRow("web address") << "Vidu https://example.org/sxablono?ux=1 kaj cxion"
                                 << "Vidu https://example.org/sxablono?ux=1 kaj ĉion";
    QTest::newRow("www address") << "www.sxafo.eo, cxu?"
                                 << "www.sxafo.eo, ĉu?";
    QTest::newRow("e-mail address") << "Skribu al sxi@ekzemplo.org."
                                    << "Skribu al sxi@ekzemplo.org.";
    QTest::newRow("file names") << "foo.jsx (Cxefo.docx) sources.list."
                                << "foo.jsx (Cxefo.docx) sources.list.";
    QTest::newRow("a sentence's full stop is no extension") << "Mi sxatas gxin. Cxu?"
                                                            << "Mi ŝatas ĝin. Ĉu?";
    QTest::newRow("too long for an extension") << "Jen.cxiuflanke"
                                               << "Jen.ĉiuflanke";
    QTest::newRow("a file name before a sentence's full stop") << "Malfermu cxapo.txt."
                                                               << "Malfermu cxapo.txt.";
    QTest::newRow("a file name before other closing marks") << "(cxapo.txt)! cxapo.txt?"
                                                            << "(cxapo.txt)! cxapo.txt?";
    // This row and the next fix the limit: five letters after the full stop make a file name, six
    // make ordinary text, and then cxapo in front converts.
    QTest::newRow("an extension of five is a file name") << "cxapo.abcde"
                                                         << "cxapo.abcde";
    QTest::newRow("an extension of six is none") << "cxapo.abcdef"
                                                 << "ĉapo.abcdef";
}

void TestXSystem::fromXSystem()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: is needed because the slot has the same name as the function under test and
    // would hide it; an unqualified call would find the slot, which takes no arguments.
    QCOMPARE(::fromXSystem(text), expected);
}

void TestXSystem::toXSystem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each small letter") << "ĉ ĝ ĥ ĵ ŝ ŭ"
                                       << "cx gx hx jx sx ux";
    QTest::newRow("each capital alone") << "Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ"
                                        << "Cx Gx Hx Jx Sx Ux";
    QTest::newRow("a word of a million letters")
        << QString(1000000, u'u') << QString(1000000, u'u');
    QTest::newRow("a million letters with hats")
        << QString(1000000, u'ŝ') << QString(1000000, u's').replace(u"s"_qs, u"sx"_qs);
    QTest::newRow("capital at a word's start") << "Ĉu vi ŝatas ĝin?"
                                               << "Cxu vi sxatas gxin?";
    QTest::newRow("capital beside capitals") << "ĈIUJ"
                                             << "CXIUJ";
    QTest::newRow("capital after a capital") << "MAŜ"
                                             << "MASX";
    QTest::newRow("two converted capitals") << "ŜĈ"
                                            << "SXCX";
    QTest::newRow("x after a base letter is doubled") << "aux cx sxx"
                                                      << "auxx cxx sxxxx";
    QTest::newRow("English ux stays as it is") << "Linux LINUX flux"
                                               << "Linux LINUX flux";
    QTest::newRow("x after a letter is doubled") << "ĉx ŬX ŝxx"
                                                 << "cxxx UXXX sxxxxx";
    QTest::newRow("ŭ after a consonant takes three x") << "dŭma DŬMA"
                                                       << "duxxxma DUXXXMA";
    QTest::newRow("decomposed letters are mended first")
        << QStringLiteral("c\u0302u u\u0306 S\u0302I") << "cxu ux SXI";
    // Found by fuzzing: the second letter looked at the mark before it,
    // not at the capital whose mark it is.
    QTest::newRow("decomposed capitals side by side")
        << QStringLiteral("J\u0302J\u0302 s\u0302S\u0302") << "JXJX sxSx";
    QTest::newRow("u with a caron is mended first")
        << QStringLiteral("a\u01D4 au\u030C \u01D3") << "aux aux Ux";
    QTest::newRow("a wrong mark stays")
        << QStringLiteral("u\u0302 a\u0302") << QStringLiteral("u\u0302 a\u0302");
    QTest::newRow("addresses and file names stay")
        << "https://eo.wikipedia.org/wiki/Ĉu ŝi@ekzemplo.org ĉapo.txt ĉapo"
        << "https://eo.wikipedia.org/wiki/Ĉu ŝi@ekzemplo.org ĉapo.txt cxapo";
    QTest::newRow("other letters stay") << "č š ax xyz"
                                        << "č š ax xyz";
    QTest::newRow("empty") << ""
                           << "";
}

void TestXSystem::toXSystem()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::toXSystem(text), expected);
}

void TestXSystem::roundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("a real paragraph")
        << "Ĉiuj homoj estas denaske liberaj kaj egalaj laŭ digno kaj rajtoj. Ili "
           "posedas racion kaj konsciencon, kaj devus konduti unu al alia en spirito de "
           "frateco. ĈU VI ŜATAS ĜIN? Ĵaŭdon la ĥoro kantos en Linux-a komputilo.";
    // Without the doubling in toXSystem, cx would come back as ĉ and uxx as ux.
    QTest::newRow("literal pairs") << "cx CX uxx Sx xx";
    QTest::newRow("letters before x") << "ĉx ŬX ŝxx aŭx";
    QTest::newRow("English and Esperanto") << "Linux flux dŭ aŭ Ŭx ŭŭ";
    QTest::newRow("no candidates") << "Hello, world! 123 č š ž";
    QTest::newRow("edges") << "ŝ...ŭ";
    QTest::newRow("addresses") << "https://eo.wikipedia.org/wiki/Ĉu ŝi@ekzemplo.org ĉapo.txt";
    // Pasted from a file that starts with one; it is text like any other.
    QTest::newRow("a leading byte-order mark") << QStringLiteral("\uFEFFĉu \uFEFF");
}

void TestXSystem::roundTrip()
{
    QFETCH(QString, text);
    // The trip has to start from the letters. Started from x-system text it would lose the case of
    // the x: cX reads as ĉ, which is written cx.
    QCOMPARE(::fromXSystem(::toXSystem(text)), text);
    // Text with nothing to convert comes back code unit for code unit.
    const QString plain = QStringLiteral("Hello, world! 123 č š ž\n\tend");
    QCOMPARE(::fromXSystem(plain), plain);
    QCOMPARE(::toXSystem(plain), plain);
}

// Every string of up to five characters from an alphabet that holds the hard
// cases: letters and their base letters next to x, capitals, a vowel, a word
// break and the combining circumflex. Letters to x-system and back gives
// the text again; a c with a combining circumflex comes back as the one
// letter ĉ it stands for. The x-system text is ASCII but for a circumflex
// that stands on no c.
void TestXSystem::roundTripOfEveryShortString()
{
    // Thirteen code units, the circumflex being one of its own; the count checked at the end
    // depends on that number. One more character would raise the strings of length five from
    // 371293 to 537824.
    const QString alphabet = QStringLiteral("cCuUĉĈŭŬxXa \u0302");
    // The text is taken by value because replace changes it in place. In this alphabet only c and
    // C can carry the circumflex, so no other pair needs mending.
    const auto mended = [](QString text) {
        return text.replace(QStringLiteral("c\u0302"), QStringLiteral("ĉ"))
            .replace(QStringLiteral("C\u0302"), QStringLiteral("Ĉ"));
    };
    // Holds the strings of the length last done; each round extends every one of them by each
    // character of the alphabet. The empty string is only the seed and is not checked here.
    QList<QString> strings{QString()};
    qsizetype checked = 0;
    for (int length = 1; length <= 5; ++length) {
        QList<QString> longer;
        for (const QString &shorter : std::as_const(strings)) {
            for (const QChar c : alphabet) {
                const QString text = shorter + c;
                const QString xText = ::toXSystem(text);
                const QString back = ::fromXSystem(xText);
                // QFAIL returns from the test, so the first bad string ends it, and the message
                // shows all three stages of that string.
                if (back != mended(text))
                    QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\" and back \"%3\"")
                                         .arg(text, xText, back)));
                for (const QChar x : xText) {
                    if (x.unicode() >= 128 && x.unicode() != 0x0302)
                        QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\"").arg(text, xText)));
                }
                longer << text;
                ++checked;
            }
        }
        strings = longer;
    }
    // Proves that the loops really ran over all strings: 13 + 169 + 2197 + 28561 + 371293 =
    // 402233.
    QCOMPARE(checked, 13 + 13 * 13 + 13 * 13 * 13 + 13 * 13 * 13 * 13 + 13 * 13 * 13 * 13 * 13);
}

namespace {
enum class Direction { FromXSystem, ToXSystem };
}
// Lets the enum be stored in a table column. It stands outside the unnamed namespace because the
// macro specialises a template of the global namespace.
Q_DECLARE_METATYPE(Direction)

// The caret, given to a conversion, moves only by what changed before it:
// what a web address or a file name holds is not converted, so a caret
// inside one moves only by what changed in front of it.
void TestXSystem::caretKeepsItsPlace_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("text"); // "|" marks the caret
    QTest::addColumn<QString>("expected");
    const auto from = Direction::FromXSystem;
    const auto to = Direction::ToXSystem;

    QTest::newRow("from: after a converted letter") << from << "cxu |vi"
                                                    << "ĉu |vi";
    QTest::newRow("from: between c and x") << from << "c|xu"
                                           << "ĉ|u";
    QTest::newRow("from: before everything") << from << "|cxu"
                                             << "|ĉu";
    QTest::newRow("from: inside a web address") << from << "cxu https://eo.org/cx|apo sxi"
                                                << "ĉu https://eo.org/cx|apo ŝi";
    QTest::newRow("from: inside a file name") << from << "cxu cx|apo.txt sxi"
                                              << "ĉu cx|apo.txt ŝi";
    QTest::newRow("from: inside an e-mail address") << from << "sxi sx|i@eo.org"
                                                    << "ŝi sx|i@eo.org";
    // Found by fuzzing: the first x's of a run alone read otherwise than
    // the whole run, and the caret went past the end of the text.
    QTest::newRow("from: inside a run of x's after ux") << from << "juxxxx|x"
                                                        << "jŭx|";
    QTest::newRow("from: inside a doubled x") << from << "cx|x vi"
                                              << "cx| vi";
    QTest::newRow("from: between c and its three x's") << from << "c|xxx"
                                                       << "ĉx|";
    QTest::newRow("to: after a converted letter") << to << "ĉu |vi"
                                                  << "cxu |vi";
    QTest::newRow("to: after the letter itself") << to << "ĉ|u"
                                                 << "cx|u";
    QTest::newRow("to: inside a web address") << to << "ĉu https://eo.org/ĉ|apo ŝi"
                                              << "cxu https://eo.org/ĉ|apo sxi";
    QTest::newRow("to: inside a file name") << to << "ĉu ĉ|apo.txt ŝi"
                                            << "cxu ĉ|apo.txt sxi";
}

void TestXSystem::caretKeepsItsPlace()
{
    QFETCH(Direction, direction);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // With the bar still in the text, its index is the caret's position once the bar is gone. Each
    // row needs a bar, since indexOf gives -1 without one.
    qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    // The conversion gets the caret by pointer and overwrites it, so this has to be a statement of
    // its own before the caret is read again. For "cxu |vi" it goes in as 4 and comes out as 3.
    const QString converted = direction == Direction::FromXSystem ? ::fromXSystem(text, &caret)
                                                                  : ::toXSystem(text, &caret);
    QCOMPARE(converted.first(caret) + u'|' + converted.sliced(caret), expected);
}

// The conversion needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestXSystem)
#include "tst_xsystem.moc"
