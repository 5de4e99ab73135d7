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
};

void TestXSystem::fromXSystem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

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
    QTest::newRow("tripled x") << "cxxx"
                               << "cxx";
    QTest::newRow("at the very start and end") << "sxangxx"
                                               << "ŝangx";
    QTest::newRow("ends on x") << "ux"
                               << "ŭ";
    QTest::newRow("x alone") << "x X xx"
                             << "x X xx";
    QTest::newRow("other letters before x") << "ax bx ex zx"
                                            << "ax bx ex zx";
    QTest::newRow("combining circumflex")
        << QStringLiteral("c\u0302 g\u0302 h\u0302 j\u0302 s\u0302 S\u0302") << "ĉ ĝ ĥ ĵ ŝ Ŝ";
    QTest::newRow("combining breve on u") << QStringLiteral("u\u0306 U\u0306") << "ŭ Ŭ";
    QTest::newRow("u with caron") << QStringLiteral("a\u01D4 \u01D3") << "aŭ Ŭ";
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
}

void TestXSystem::fromXSystem()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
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
    QTest::newRow("capital at a word's start") << "Ĉu vi ŝatas ĝin?"
                                               << "Cxu vi sxatas gxin?";
    QTest::newRow("capital beside capitals") << "ĈIUJ"
                                             << "CXIUJ";
    QTest::newRow("capital after a capital") << "MAŜ"
                                             << "MASX";
    QTest::newRow("two converted capitals") << "ŜĈ"
                                            << "SXCX";
    QTest::newRow("x already after a base letter is doubled") << "Linux cx"
                                                              << "Linuxx cxx";
    QTest::newRow("capital pair") << "LINUX"
                                  << "LINUXX";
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
    QTest::newRow("literal pairs") << "cx CX uxx Sx xx";
    QTest::newRow("no candidates") << "Hello, world! 123 č š ž";
    QTest::newRow("edges") << "ŝ...ŭ";
}

void TestXSystem::roundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(::fromXSystem(::toXSystem(text)), text);
    // Text with nothing to convert comes back byte for byte.
    const QString plain = QStringLiteral("Hello, world! 123 č š ž\n\tend");
    QCOMPARE(::fromXSystem(plain), plain);
    QCOMPARE(::toXSystem(plain), plain);
}

QTEST_APPLESS_MAIN(TestXSystem)
#include "tst_xsystem.moc"
