// ISO-8859-3 (Latin-3): its bytes for the letters, the bytes it leaves
// undefined, and text written in it. (Against iconv's own table, on every
// byte: tests/convert-notations.sh.)
#include "latin3.h"

#include <QTest>

class TestLatin3 : public QObject
{
    Q_OBJECT

private slots:
    void lettersBytes_data();
    void lettersBytes();
    void undefinedBytes();
    void everyDefinedByteComesBack();
    void written_data();
    void written();
};

void TestLatin3::lettersBytes_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("byte");
    // As ISO/IEC 8859-3 gives them.
    const QList<std::pair<const char *, int>> table{
        {"ĉ", 0xE6}, {"ĝ", 0xF8}, {"ĥ", 0xB6},      {"ĵ", 0xBC}, {"ŝ", 0xFE}, {"ŭ", 0xFD},
        {"Ĉ", 0xC6}, {"Ĝ", 0xD8}, {"Ĥ", 0xA6},      {"Ĵ", 0xAC}, {"Ŝ", 0xDE}, {"Ŭ", 0xDD},
        {"a", 0x61}, {"é", 0xE9}, {"\u00A0", 0xA0}, {"ż", 0xBF}, {"˙", 0xFF}, {"ħ", 0xB1}};
    for (const auto &[letter, byte] : table)
        QTest::newRow(letter) << QString::fromUtf8(letter) << byte;
}

void TestLatin3::lettersBytes()
{
    QFETCH(QString, letter);
    QFETCH(int, byte);
    QCOMPARE(latin3Byte(letter[0].unicode()), byte);
    QCOMPARE(latin3Character(static_cast<unsigned char>(byte)), letter[0].unicode());
}

void TestLatin3::undefinedBytes()
{
    QList<int> undefined;
    for (int byte = 0; byte < 256; ++byte) {
        if (!isLatin3Defined(static_cast<unsigned char>(byte)))
            undefined << byte;
    }
    QCOMPARE(undefined, (QList<int>{0xA5, 0xAE, 0xBE, 0xC3, 0xD0, 0xE3, 0xF0}));
    QCOMPARE(firstLineNotLatin3("\xE6u\n\xE6i \xA5\n"), 2);
    QCOMPARE(firstLineNotLatin3("\xE6u\n"), 0);
}

void TestLatin3::everyDefinedByteComesBack()
{
    QByteArray bytes;
    for (int byte = 1; byte < 256; ++byte) {
        if (isLatin3Defined(static_cast<unsigned char>(byte)))
            bytes += char(byte);
    }
    QCOMPARE(bytes.size(), 255 - 7);
    const QString text = QString::fromUtf8(utf8FromLatin3(bytes));
    QCOMPARE(text.size(), bytes.size());
    qsizetype lines = 0;
    QCOMPARE(latin3FromText(text, lines), bytes);
    QCOMPARE(lines, 1);
}

void TestLatin3::written_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty where Latin-3 lacks a character
    QTest::addColumn<qsizetype>("lines");  // the line ends before it, or all
    QTest::newRow("letters") << "Ĉu ŝi?\n" << QByteArray("\xC6u \xFEi?\n") << qsizetype(1);
    QTest::newRow("combining marks")
        << "c\u0302u\u0306 U\u030C ǔ" << QByteArray("\xE6\xFD \xDD \xFD") << qsizetype(0);
    QTest::newRow("a mark on no base letter") << "e\u0302" << QByteArray() << qsizetype(0);
    QTest::newRow("a sign Latin-3 lacks, on line 3") << "a\nb\nc €" << QByteArray() << qsizetype(2);
    QTest::newRow("a letter of another script") << "ĉu ж" << QByteArray() << qsizetype(0);
}

void TestLatin3::written()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, lines);
    qsizetype passed = 0;
    const std::optional<QByteArray> written = latin3FromText(text, passed);
    QCOMPARE(written.has_value(), !bytes.isEmpty());
    if (written)
        QCOMPARE(*written, bytes);
    QCOMPARE(passed, lines);
}

QTEST_APPLESS_MAIN(TestLatin3)
#include "tst_latin3.moc"
