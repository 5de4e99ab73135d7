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
    QTest::addColumn<bool>("byNotations");
    QTest::newRow("a word") << "sxati" << false << false << false;
    QTest::newRow("a word and its punctuation") << "(cxu)," << false << false << false;
    QTest::newRow("web address") << "https://example.org/sxablono" << true << true << true;
    QTest::newRow("www address") << "www.sxafo.eo," << true << true << true;
    QTest::newRow("e-mail address") << "sxi@ekzemplo.org." << true << true << true;
    QTest::newRow("an @ without a domain") << "sxi@ekzemplo" << false << false << false;
    QTest::newRow("file name") << "(Cxefo.docx)" << true << true << true;
    QTest::newRow("a sentence's full stop") << "gxin." << false << false << false;
    QTest::newRow("an extension of five") << "cxapo.abcde" << true << true << true;
    QTest::newRow("an extension of six is none") << "cxapo.abcdef" << false << false << false;
    QTest::newRow("path from the root") << "/usr/share" << false << true << true;
    QTest::newRow("path at home") << "~/skribajxoj" << false << true << true;
    QTest::newRow("Windows path") << "C:\\Uzantoj" << false << true << true;
    QTest::newRow("folders") << "dokumentoj/leteroj/nova" << false << true << true;
    QTest::newRow("one slash between two words is text") << "kaj/au" << false << false << false;
    QTest::newRow("long option") << "--help" << false << true << true;
    QTest::newRow("short option") << "-s" << false << true << true;
    QTest::newRow("a dash alone") << "-" << false << false << false;
    QTest::newRow("a dash before a space's word") << "--" << false << false << false;
    QTest::newRow("camelCase") << "getSize" << false << true << false;
    QTest::newRow("capitals are no camelCase") << "CIUJ" << false << false << false;
    QTest::newRow("dotted identifier") << "org.gnome.Nautilus.desktop" << false << true << false;
    QTest::newRow("dotted identifier in brackets")
        << "(org.gnome.Nautilus)," << false << true << false;
    QTest::newRow("snake_case") << "auto_save_page" << false << true << false;
    QTest::newRow("snake_case with a digit") << "utf_8" << false << true << false;
    // The dictionary reads one underscore between letters as an access key.
    QTest::newRow("one underscore between letters") << "Ĉi_am" << false << false << false;
    QTest::newRow("one dot between sentences is text")
        << "fino.Sekvanta" << false << false << false;
    QTest::newRow("an underscore alone") << "_" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("a style's property") << "margin-top:0px;" << false << true << false;
    QTest::newRow("a style's colour") << "color:#c0c0c0" << false << true << false;
    QTest::newRow("a style's property, the last")
        << "text-indent:0px;\">" << false << true << false;
    QTest::newRow("a word and a colon before the next") << "Noto:" << false << false << false;
    QTest::newRow("two words with a colon") << "Averto:legu" << false << false << false;
    QTest::newRow("a time") << "12:30;" << false << false << false;
    QTest::newRow("a word and a colon before a number") << "Pago:3" << false << false << false;
    QTest::newRow("LaTeX's circumflex") << "\\^cu" << false << true << false;
    QTest::newRow("LaTeX's breve") << "a\\u{u}" << false << true << false;
    QTest::newRow("LaTeX's dotless j") << "\\^{\\j}aro" << false << true << false;
    QTest::newRow("another command") << "\\textbf{x}" << false << true << true;
    QTest::newRow("a drive before LaTeX") << "C:\\^cefo" << false << true << true;
}

void TestWordGuards::leftAlone()
{
    QFETCH(QString, chunk);
    QFETCH(bool, byConversions);
    QFETCH(bool, byDictionary);
    QFETCH(bool, byNotations);
    QCOMPARE(isLeftAlone(chunk), byConversions);
    QCOMPARE(isLeftAloneByDictionary(chunk), byDictionary);
    QCOMPARE(isLeftAloneByNotations(chunk), byNotations);
}

QTEST_APPLESS_MAIN(TestWordGuards)
#include "tst_wordguards.moc"
