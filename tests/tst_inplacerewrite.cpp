// A file rewritten in place: whole or not at all, its owner and mode kept,
// and refused where they cannot be read.
#include "inplacerewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInPlaceRewrite : public QObject
{
    Q_OBJECT

private slots:
    void rewrittenWithItsMode_data();
    void rewrittenWithItsMode();
    void aFileGoneMeanwhileIsNotMadeAgain();
};

void TestInPlaceRewrite::rewrittenWithItsMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::newRow("rw-r--r--") << 0644u;
    QTest::newRow("rw-r-----") << 0640u;
    QTest::newRow("set-user-ID") << 04755u;
    QTest::newRow("set-group-ID") << 02755u;
    QTest::newRow("sticky") << 01755u;
}

void TestInPlaceRewrite::rewrittenWithItsMode()
{
    QFETCH(uint, mode);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"teksto.txt"_qs);
    QVERIFY(writeFile(path, "cxu\n"));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), mode), 0);
    InPlaceRewrite rewrite(path);
    QVERIFY2(rewrite.begin(), qPrintable(rewrite.error()));
    QVERIFY(rewrite.write("ĉu\n"));
    QVERIFY2(rewrite.commit(), qPrintable(rewrite.error()));
    QCOMPARE(contentsOf(path), QByteArray("ĉu\n"));
    struct stat status = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(uint(status.st_mode & 07777), mode);
}

// Removed while its new text was written: nothing tells its owner and mode
// any more, and a file the writer took away does not come back.
void TestInPlaceRewrite::aFileGoneMeanwhileIsNotMadeAgain()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"teksto.txt"_qs);
    QVERIFY(writeFile(path, "cxu\n"));
    InPlaceRewrite rewrite(path);
    QVERIFY(rewrite.begin());
    QVERIFY(rewrite.write("ĉu\n"));
    QVERIFY(QFile::remove(path));
    QVERIFY(!rewrite.commit());
    QVERIFY2(rewrite.error().contains(u"owner and mode could not be read"_qs),
             qPrintable(rewrite.error()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestInPlaceRewrite)
#include "tst_inplacerewrite.moc"
