// The words the dictionary reads in a text: runs of letters and the digits
// that stick to them, in the chunks that are not left alone.
#include "textwords.h"

#include <QTest>

// Feeds sample texts to forEachTextWord() and compares the pieces cut out by the start and length
// it reports, in order, with the expected words.
class TestTextWords : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
};

void TestTextWords::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("words and punctuation")
        << "Ĉu vi, (ŝi)?" << QStringList({u"Ĉu"_qs, u"vi"_qs, u"ŝi"_qs});
    QTest::newRow("a slash between two words") << "kaj/aŭ" << QStringList({u"kaj"_qs, u"aŭ"_qs});
    QTest::newRow("digits stick to letters") << "mp3 2024" << QStringList({u"mp3"_qs, u"2024"_qs});
    QTest::newRow("combining marks belong to the word")
        << u"c\u0302u"_qs << QStringList{u"c\u0302u"_qs};
    QTest::newRow("addresses and paths are no words")
        << "vidu https://example.org/sxi /usr/share kaj" << QStringList({u"vidu"_qs, u"kaj"_qs});
    QTest::newRow("lines as the text area holds them")
        << u"unu\u2029du\ntri"_qs << QStringList({u"unu"_qs, u"du"_qs, u"tri"_qs});
    QTest::newRow("an access key's mark inside a word")
        << "Ĉi_am ĉiu&jn" << QStringList({u"Ĉi_am"_qs, u"ĉiu&jn"_qs});
    QTest::newRow("marks at a word's edges are none")
        << "_Dosiero &Fermi vi_ ni&"
        << QStringList({u"Dosiero"_qs, u"Fermi"_qs, u"vi"_qs, u"ni"_qs});
    QTest::newRow("a second mark ends the word") << "a_b&c" << QStringList({u"a_b"_qs, u"c"_qs});
    QTest::newRow("code's underscores are no words")
        << "auto_save_page utf_8 nun" << QStringList({u"nun"_qs});
    QTest::newRow("nothing but spaces") << "  \t " << QStringList();
}

void TestTextWords::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    forEachTextWord(
        text, [&](qsizetype start, qsizetype length) { found << text.sliced(start, length); });
    // Comparing whole lists also catches extra, repeated or reordered words.
    QCOMPARE(found, words);
}

// No application object is created, as plain string work needs none.
QTEST_APPLESS_MAIN(TestTextWords)
#include "tst_textwords.moc"
