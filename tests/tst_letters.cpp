#include "letters.h"

#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(TShiftState)

class TestLetters : public QObject
{
    Q_OBJECT

private slots:
    void letterTable_data();
    void letterTable();
    void tableRowsAgree();
    void onlyF1ToF6GiveLetters();
    void onlyShiftChoosesTheCase_data();
    void onlyShiftChoosesTheCase();
    void hattedLetters_data();
    void hattedLetters();
};

void TestLetters::letterTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QByteArray>("utf8");
    // Each letter is expected twice, as bytes and as a number, so a slip in one shows against the
    // other. 0x015D is 00101 011101 in bits, which UTF-8 writes as 0xC5 0x9D.
    QTest::addColumn<uint>("codePoint");

    struct Row
    {
        const char *name;
        int key;
        bool shift;
        const char *utf8;
        uint codePoint;
    };
    // In each pair the capital sits one code point below its small letter, as 0x015C does below
    // 0x015D.
    const Row rows[] = {
        {"F1", 112, false, "\xC5\x9D", 0x015D}, {"Shift+F1", 112, true, "\xC5\x9C", 0x015C},
        {"F2", 113, false, "\xC4\x9D", 0x011D}, {"Shift+F2", 113, true, "\xC4\x9C", 0x011C},
        {"F3", 114, false, "\xC5\xAD", 0x016D}, {"Shift+F3", 114, true, "\xC5\xAC", 0x016C},
        {"F4", 115, false, "\xC4\xB5", 0x0135}, {"Shift+F4", 115, true, "\xC4\xB4", 0x0134},
        {"F5", 116, false, "\xC4\xA5", 0x0125}, {"Shift+F5", 116, true, "\xC4\xA4", 0x0124},
        {"F6", 117, false, "\xC4\x89", 0x0109}, {"Shift+F6", 117, true, "\xC4\x88", 0x0108},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.key << row.shift << QByteArray(row.utf8) << row.codePoint;
}

void TestLetters::letterTable()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QByteArray, utf8);
    QFETCH(uint, codePoint);

    const TShiftState state = shift ? TShiftState{ssShift} : TShiftState{};
    const char16_t letter = letterForKey(TKeyCode(key), state);
    QCOMPARE(uint(letter), codePoint);
    // One precomposed character, two bytes in UTF-8: never a base letter
    // with a combining mark.
    QCOMPARE(QString(QChar(letter)).toUtf8(), utf8);
    // Looks at the expected code point, which the first comparison has already shown to equal the
    // letter returned.
    QCOMPARE(QChar::category(codePoint), shift ? QChar::Letter_Uppercase : QChar::Letter_Lowercase);
}

// The x-system and the menu read the same rows: each letter is its base
// letter with the diacritic, small and capital alike, and the F-key of a
// row is the one that types it.
void TestLetters::tableRowsAgree()
{
    for (const EsperantoLetter &row : esperantoLetters) {
        // Form D takes a precomposed letter apart: U+015D becomes s followed by U+0302, two
        // characters to compare with base and mark.
        const QString small = QString(QChar(row.small)).normalized(QString::NormalizationForm_D);
        const QString capital =
            QString(QChar(row.capital)).normalized(QString::NormalizationForm_D);
        const QChar mark(row.base == u'u' ? 0x0306 : 0x0302); // breve on u, else circumflex
        QCOMPARE(small, QString(QChar(row.base)) + mark);
        QCOMPARE(capital, QString(QChar(row.capitalBase())) + mark);
        QCOMPARE(QChar(row.capital), QChar(row.small).toUpper());
        // functionKey counts from 1, so 111 + 1 is 112, the code of F1. The empty state means no
        // Shift, hence the small letter.
        QCOMPARE(letterForKey(TKeyCode(111 + row.functionKey), {}), row.small);
    }
}

void TestLetters::onlyF1ToF6GiveLetters()
{
    for (const bool shift : {false, true}) {
        const TShiftState state = shift ? TShiftState{ssShift} : TShiftState{};
        for (int key = 0; key <= 0xFFFF; ++key) {
            const bool isLetterKey = key >= 112 && key <= 117;
            const bool givesLetter = letterForKey(TKeyCode(key), state) != 0;
            // Unequal in either direction is an error: a letter from a foreign key, or none from
            // F1 to F6. QFAIL leaves at the first one and names the key code.
            if (givesLetter != isLetterKey)
                QFAIL(qPrintable(QStringLiteral("key code %1 with shift=%2 %3 a letter")
                                     .arg(key)
                                     .arg(shift)
                                     .arg(givesLetter ? "gave" : "did not give")));
        }
    }
}

void TestLetters::onlyShiftChoosesTheCase_data()
{
    QTest::addColumn<TShiftState>("state");
    QTest::addColumn<bool>("capital");

    QTest::newRow("none") << TShiftState{} << false;
    QTest::newRow("Ctrl") << TShiftState{ssCtrl} << false;
    QTest::newRow("Alt") << TShiftState{ssAlt} << false;
    QTest::newRow("AltGr") << TShiftState{ssAltGr} << false;
    QTest::newRow("Meta") << TShiftState{ssMeta} << false;
    // The shift state also holds mouse buttons, which must not affect the case either.
    QTest::newRow("mouse buttons") << TShiftState{ssLeft, ssRight, ssMiddle} << false;
    QTest::newRow("Shift") << TShiftState{ssShift} << true;
    QTest::newRow("Ctrl+Shift") << TShiftState{ssCtrl, ssShift} << true;
    QTest::newRow("all held") << TShiftState{ssShift, ssAlt, ssCtrl, ssMeta, ssAltGr, ssLeft}
                              << true;
}

void TestLetters::onlyShiftChoosesTheCase()
{
    QFETCH(TShiftState, state);
    QFETCH(bool, capital);

    for (TKeyCode key = 112; key <= 117; ++key) {
        // The reference uses Shift alone or nothing at all, so what else the row holds down is the
        // sole difference between the two calls.
        const char16_t expected = letterForKey(key, capital ? TShiftState{ssShift} : TShiftState{});
        QCOMPARE(letterForKey(key, state), expected);
    }
}

void TestLetters::hattedLetters_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("hatted");
    for (const EsperantoLetter &letter : esperantoLetters) {
        QTest::addRow("%c small", char(letter.base)) << QChar(letter.small) << true;
        QTest::addRow("%c capital", char(letter.base)) << QChar(letter.capital) << true;
        QTest::addRow("%c bare", char(letter.base)) << QChar(letter.base) << false;
    }
    // Just outside the range the twelve lie in, and inside it.
    QTest::newRow("ć, before Ĉ") << QChar(u'ć') << false;
    QTest::newRow("Ů, after ŭ") << QChar(u'Ů') << false;
    QTest::newRow("ċ, among them") << QChar(u'ċ') << false;
    QTest::newRow("ǔ, u with a caron") << QChar(u'ǔ') << false;
}

void TestLetters::hattedLetters()
{
    QFETCH(QChar, character);
    QFETCH(bool, hatted);
    QCOMPARE(isHattedLetter(character), hatted);
}

QTEST_APPLESS_MAIN(TestLetters)
#include "tst_letters.moc"
