// Bytes held for the filter's second pass come back whole, in order, and in
// pieces no larger than the filter's own, whether memory holds them or the
// temporary file does.
#include "heldbytes.h"

#include <QTest>

namespace {

// Distinct bytes, so that a piece out of place or twice shows.
QByteArray countedBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) % 256);
    return bytes;
}

} // namespace

class TestHeldBytes : public QObject
{
    Q_OBJECT

private slots:
    void heldAndGivenBackInPieces_data();
    void heldAndGivenBackInPieces();
    void givingBackStopsWhenAsked();
};

void TestHeldBytes::heldAndGivenBackInPieces_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("appended"); // the size of each append

    constexpr qsizetype piece = HeldBytes::readBackPiece;
    constexpr qsizetype memory = HeldBytes::heldInMemory;
    QTest::newRow("nothing") << qsizetype(0) << qsizetype(1);
    QTest::newRow("a few bytes") << qsizetype(10) << qsizetype(3);
    QTest::newRow("exactly one piece") << piece << piece;
    QTest::newRow("in memory, several pieces") << 3 * piece + 5 << piece;
    QTest::newRow("in memory, in one append") << memory - 1 << memory - 1;
    QTest::newRow("spilled, and a rest in memory") << 2 * memory + piece / 2 << piece / 3;
}

void TestHeldBytes::heldAndGivenBackInPieces()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, appended);
    const QByteArray bytes = countedBytes(size);
    HeldBytes held;
    for (qsizetype from = 0; from < size; from += appended)
        QVERIFY(held.append(QByteArrayView(bytes).sliced(from, std::min(appended, size - from))));

    QByteArray back;
    qsizetype largest = 0;
    QVERIFY(held.forEachPiece([&](QByteArrayView piece) {
        back.append(piece);
        largest = std::max(largest, piece.size());
        return true;
    }));
    QCOMPARE(back.size(), bytes.size());
    QVERIFY(back == bytes);
    QVERIFY2(largest <= HeldBytes::readBackPiece, QByteArray::number(largest));
}

void TestHeldBytes::givingBackStopsWhenAsked()
{
    HeldBytes held;
    QVERIFY(held.append(countedBytes(3 * HeldBytes::readBackPiece)));
    int pieces = 0;
    QVERIFY(held.forEachPiece([&](QByteArrayView) { return ++pieces < 2; }));
    QCOMPARE(pieces, 2);
}

QTEST_GUILESS_MAIN(TestHeldBytes)
#include "tst_heldbytes.moc"
