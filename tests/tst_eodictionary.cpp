// The dictionary: found and read, or why not.
#include "eodictionary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// True only if the file opened and took every byte. An empty array writes 0 bytes, which equals
// its size, so creating an empty file counts as success. The file closes on return, so a
// dictionary built afterwards reads the full contents.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestEoDictionary : public QObject
{
    Q_OBJECT

private slots:
    void readFromTheFirstFolderThatHoldsIt();
    void notFoundSaysWhereItLooked();
    void filesThatCannotBeReadSayWhy_data();
    void filesThatCannotBeReadSayWhy();
    void answersStayRightWithLittleRemembered();
};

// Debian's myspell-eo, found after a folder that lacks one of the files.
void TestEoDictionary::readFromTheFirstFolderThatHoldsIt()
{
    QTemporaryDir half;
    QVERIFY(writeFile(half.filePath(u"eo.aff"_qs), "SET UTF-8\n"));
    const EoDictionary dictionary({half.path(), u"/usr/share/hunspell"_qs});
    QVERIFY2(dictionary.isAvailable(), qPrintable(dictionary.whatWentWrong()));
    QCOMPARE(dictionary.problem(), EoDictionary::Problem::None);
    QCOMPARE(dictionary.where(), QDir::toNativeSeparators(u"/usr/share/hunspell"_qs));
    QVERIFY(dictionary.knows(u"ŝanĝi"_qs));
    // A misspelling must be refused, otherwise a dictionary that accepts every word would pass.
    QVERIFY(!dictionary.knows(u"sangxi"_qs));
}

void TestEoDictionary::notFoundSaysWhereItLooked()
{
    QTemporaryDir empty;
    const EoDictionary dictionary({empty.path(), u"/nonexistent"_qs});
    QCOMPARE(dictionary.problem(), EoDictionary::Problem::NotFound);
    QVERIFY(!dictionary.isAvailable());
    // With nothing found, where() names all the folders tried, in the order given and joined by a
    // comma and a space.
    QCOMPARE(dictionary.where(),
             QDir::toNativeSeparators(empty.path()) + u", "_qs +
                 QDir::toNativeSeparators(u"/nonexistent"_qs));
    QVERIFY(!dictionary.knows(u"kaj"_qs));
}

void TestEoDictionary::filesThatCannotBeReadSayWhy_data()
{
    QTest::addColumn<QByteArray>("affixes");
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QString>("why");
    // Both files exist here, so the search succeeds and it is the reading that fails.
    QTest::newRow("empty files") << QByteArray() << QByteArray() << "eo.dic holds no words";
    // The first line of a .dic file is its word count, here 2. The pair is well formed, but its
    // words are English.
    QTest::newRow("another language's")
        << QByteArray("SET UTF-8\n") << QByteArray("2\nhouse\ngarden\n")
        << "Hunspell read no Esperanto from it";
}

// Found, but not a dictionary Hunspell reads Esperanto from: it says so,
// rather than knowing no word and flagging every one.
void TestEoDictionary::filesThatCannotBeReadSayWhy()
{
    QFETCH(QByteArray, affixes);
    QFETCH(QByteArray, words);
    QFETCH(QString, why);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(u"eo.aff"_qs), affixes));
    QVERIFY(writeFile(folder.filePath(u"eo.dic"_qs), words));
    // The second folder must not be used as a fallback: the first one that holds both files
    // decides the outcome, even if they cannot be read.
    const EoDictionary dictionary({folder.path(), u"/usr/share/hunspell"_qs});
    QCOMPARE(dictionary.problem(), EoDictionary::Problem::NotRead);
    QCOMPARE(dictionary.where(), QDir::toNativeSeparators(folder.path()));
    QCOMPARE(dictionary.whatWentWrong(), why);
    QVERIFY(!dictionary.knows(u"kaj"_qs));
}

// With room for one answer in each part, the answers remembered are
// forgotten on nearly every question; each answer must still be Hunspell's.
void TestEoDictionary::answersStayRightWithLittleRemembered()
{
    const QStringList words{u"ŝanĝi"_qs, u"sangxi"_qs, u"domo"_qs,    u"domoj"_qs,  u"xyzzy"_qs,
                            u"ĉiuj"_qs,  u"ciuj"_qs,   u"vortaro"_qs, u"ŝipojn"_qs, u"sipojn"_qs};
    const EoDictionary dictionary({u"/usr/share/hunspell"_qs});
    QVERIFY2(dictionary.isAvailable(), qPrintable(dictionary.whatWentWrong()));
    QList<bool> known;
    for (const QString &word : words)
        known.append(dictionary.knows(word));
    QCOMPARE(known, (QList<bool>{true, false, true, true, false, true, false, true, true, false}));

    EoDictionary::rememberAtMost(1);
    const EoDictionary forgetful({u"/usr/share/hunspell"_qs});
    for (int round = 0; round < 3; ++round) {
        for (qsizetype i = 0; i < words.size(); ++i)
            QCOMPARE(forgetful.knows(words[i]), known[i]);
    }
    EoDictionary::rememberAtMost(EoDictionary::defaultAnswersRemembered);
}

// No widgets are used, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestEoDictionary)
#include "tst_eodictionary.moc"
