// What the conversions and the dictionary leave alone: a chunk of text from
// white space to white space, punctuation and all.
#include "wordguards.h"

#include <QTest>

// Runs single chunks of text through isLeftAlone, which the conversions go by, and
// isLeftAloneByDictionary. The table gives both answers for each chunk, and near misses stand
// beside the chunks they resemble, to mark where a rule ends. In these rows, whatever the
// conversions leave alone the dictionary leaves alone too, but not the other way round.
class TestWordGuards : public QObject
{
    Q_OBJECT

private slots:
    void leftAlone_data();
    void leftAlone();
};

void TestWordGuards::leftAlone_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("byConversions");
    QTest::addColumn<bool>("byDictionary");
    QTest::newRow("a word") << "sxati" << false << false;
    QTest::newRow("a word and its punctuation") << "(cxu)," << false << false;
    QTest::newRow("web address") << "https://example.org/sxablono" << true << true;
    QTest::newRow("www address") << "www.sxafo.eo," << true << true;
    QTest::newRow("e-mail address") << "sxi@ekzemplo.org." << true << true;
    // An @ is not enough: the part after it needs a dot, as in the row before.
    QTest::newRow("an @ without a domain") << "sxi@ekzemplo" << false << false;
    QTest::newRow("file name") << "(Cxefo.docx)" << true << true;
    QTest::newRow("a sentence's full stop") << "gxin." << false << false;
    QTest::newRow("an extension of five") << "cxapo.abcde" << true << true;
    QTest::newRow("an extension of six is none") << "cxapo.abcdef" << false << false;
    // From here on the rows are for the dictionary only: words in paths, options and identifiers
    // are still converted.
    QTest::newRow("path from the root") << "/usr/share" << false << true;
    QTest::newRow("path at home") << "~/skribajxoj" << false << true;
    QTest::newRow("Windows path") << "C:\\Uzantoj" << false << true;
    QTest::newRow("folders") << "dokumentoj/leteroj/nova" << false << true;
    // The row above has two slashes and counts as a path.
    QTest::newRow("one slash between two words is text") << "kaj/au" << false << false;
    QTest::newRow("long option") << "--help" << false << true;
    QTest::newRow("short option") << "-s" << false << true;
    QTest::newRow("a dash alone") << "-" << false << false;
    QTest::newRow("a dash before a space's word") << "--" << false << false;
    QTest::newRow("camelCase") << "getSize" << false << true;
    // It takes a capital after a small letter, as the S in getSize.
    QTest::newRow("capitals are no camelCase") << "CIUJ" << false << false;
    // Two dots or more make an identifier. Its last part, desktop, is too long for a file
    // extension, so the conversions do not hold back.
    QTest::newRow("dotted identifier") << "org.gnome.Nautilus.desktop" << false << true;
    QTest::newRow("dotted identifier in brackets") << "(org.gnome.Nautilus)," << false << true;
    QTest::newRow("snake_case") << "auto_logout" << false << true;
    // Sekvanta has eight letters, too many for an extension, and a single dot makes no identifier.
    QTest::newRow("one dot between sentences is text") << "fino.Sekvanta" << false << false;
    QTest::newRow("an underscore alone") << "_" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestWordGuards::leftAlone()
{
    QFETCH(QString, chunk);
    QFETCH(bool, byConversions);
    QFETCH(bool, byDictionary);
    QCOMPARE(isLeftAlone(chunk), byConversions);
    QCOMPARE(isLeftAloneByDictionary(chunk), byDictionary);
}

QTEST_APPLESS_MAIN(TestWordGuards)
#include "tst_wordguards.moc"
