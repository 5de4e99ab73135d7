/*
 * Runs checkBitcoinAddress and contentNamesAddress over tables of known addresses and QR contents.
 * Each table is filled by a _data slot, and Qt Test then calls the matching slot once for each
 * row, where QFETCH reads the columns back by name. The rows share no state, so they can be added,
 * moved or run alone. An accepted address must give the exact kind; a refused one must give a
 * problem text containing the row's fragment, which also fixes which of several faults is reported
 * first.
 */
#include "bitcoinaddress.h"

#include <QTest>

class TestBitcoinAddress : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one named the same plus _data, so both names have to change
    // together.
    void validAddresses_data();
    void validAddresses();
    void invalidAddresses_data();
    void invalidAddresses();
    void qrContent_data();
    void qrContent();
};

void TestBitcoinAddress::validAddresses_data()
{
    // The columns hold QByteArray, so the rows spell the type out: Qt Test stores a bare string
    // literal as a QString, which would not match the column's type.
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("kind");

    // Base58Check: the genesis block's coinbase address, and the well-known
    // P2PKH and P2SH examples of the Bitcoin developer documentation.
    QTest::newRow("genesis P2PKH")
        << QByteArray("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa") << QByteArray("P2PKH");
    QTest::newRow("P2PKH") << QByteArray("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2")
                           << QByteArray("P2PKH");
    QTest::newRow("P2SH") << QByteArray("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy") << QByteArray("P2SH");
    // BIP 173 and BIP 350 valid mainnet addresses.
    QTest::newRow("BIP173 P2WPKH capitals")
        << QByteArray("BC1QW508D6QEJXTDG4Y5R3ZARVARY0C5XW7KV8F3T4") << QByteArray("SegWit v0");
    // The same address as the row above in small letters. Bech32 accepts either case as long as
    // one address keeps to it, and both rows must give the same kind.
    QTest::newRow("BIP173 P2WPKH")
        << QByteArray("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4") << QByteArray("SegWit v0");
    QTest::newRow("BIP173 P2WSH")
        << QByteArray("bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3")
        << QByteArray("SegWit v0");
    // The character after the "1" is the witness version, here p for 1. 40 bytes is the longest
    // program allowed.
    QTest::newRow("BIP350 v1, 40 bytes")
        << QByteArray("bc1pw508d6qejxtdg4y5r3zarvary0c5xw7kw508d6qejxtdg4y5r3zarvary0c5xw7kt5nd6y")
        << QByteArray("SegWit v1");
    // The shortest program allowed. S stands for version 16, and W50Q carries 4 x 5 = 20 bits: 16
    // for the two bytes and 4 of zero padding.
    QTest::newRow("BIP350 v16, 2 bytes")
        << QByteArray("BC1SW50QGDZ25J") << QByteArray("SegWit v16");
    QTest::newRow("BIP350 v2, 16 bytes")
        << QByteArray("bc1zw508d6qejxtdg4y5r3zarvaryvaxxpcs") << QByteArray("SegWit v2");
    QTest::newRow("BIP350 taproot")
        << QByteArray("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqzk5jj0")
        << QByteArray("SegWit v1");
}

void TestBitcoinAddress::validAddresses()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, kind);
    const AddressVerdict verdict = checkBitcoinAddress(address.toStdString());
    // The problem text is given as the failure message, so a valid address that is refused shows
    // why.
    QVERIFY2(verdict.valid, verdict.problem.c_str());
    QCOMPARE(QByteArray::fromStdString(verdict.kind), kind);
}

void TestBitcoinAddress::invalidAddresses_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("problem");

    QTest::newRow("empty") << QByteArray("") << QByteArray("is empty");
    // Without its last character this is the valid P2PKH address, so the blank alone must cause
    // the refusal.
    QTest::newRow("blank at the end")
        << QByteArray("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2 ") << QByteArray("blank");
    // Base58Check, each one character away from a valid address.
    QTest::newRow("P2PKH mistyped")
        << QByteArray("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3") << QByteArray("Base58Check checksum");
    QTest::newRow("P2SH mistyped")
        << QByteArray("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLz") << QByteArray("Base58Check checksum");
    // The valid address ends in NVN2. Length and alphabet are still right after the swap, so the
    // checksum alone can tell.
    QTest::newRow("P2PKH swapped letters")
        << QByteArray("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNNV2") << QByteArray("Base58Check checksum");
    QTest::newRow("letter O") << QByteArray("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVO2")
                              << QByteArray("'O', which is not a Base58 character");
    QTest::newRow("too short") << QByteArray("1BvBMSEYstWetqTF") << QByteArray("length");
    QTest::newRow("testnet P2PKH")
        << QByteArray("mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn") << QByteArray("testnet");

    // BIP 173 and BIP 350 invalid addresses, with the reason the BIPs give.
    QTest::newRow("BIP350 invalid prefix")
        << QByteArray("tc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq5zuyut")
        << QByteArray("not the \"bc1\"");
    // The taproot address of the valid rows with its last six characters changed. Version 0 takes
    // a Bech32 checksum, versions 1 to 16 take Bech32m, and the wrong one of the two is reported
    // as such.
    QTest::newRow("BIP350 v1 with a Bech32 checksum")
        << QByteArray("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vqh2y7hd")
        << QByteArray("needs Bech32m");
    QTest::newRow("BIP350 v16 with a Bech32 checksum")
        << QByteArray("BC1S0XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ54WELL")
        << QByteArray("needs Bech32m");
    QTest::newRow("BIP350 v0 with a Bech32m checksum")
        << QByteArray("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kemeawh") << QByteArray("needs Bech32");
    QTest::newRow("BIP350 invalid character")
        << QByteArray("bc1p38j9r5y49hruaue7wxjce0updqjuyyx0kh56v8s25huc6995vvpql3jow4")
        << QByteArray("'o', which is not a Bech32 character");
    // The 3 after "BC1" has the value 17 in the Bech32 alphabet, one above the highest version.
    QTest::newRow("BIP350 witness version 17")
        << QByteArray("BC130XLXVLHEMJA6C4DQV22UAPCTQUPFHLXM9H8Z3K2E72Q4K9HCZ7VQ7ZWS8R")
        << QByteArray("witness version 17");
    QTest::newRow("BIP350 program of 1 byte")
        << QByteArray("bc1pw5dgrnzv") << QByteArray("1 bytes");
    QTest::newRow("BIP350 program of 41 bytes")
        << QByteArray(
               "bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v8n0nx0muaewav253zgeav")
        << QByteArray("41 bytes");
    QTest::newRow("BIP350 v0 program of 16 bytes")
        << QByteArray("BC1QR508D6QEJXTDG4Y5R3ZARVARYV98GJ9P") << QByteArray("must be 20 or 32");
    // Although this is a testnet address, the checksum is what must be reported; the testnet row
    // further down has a valid checksum and so gets as far as the network.
    QTest::newRow("BIP350 testnet v0 program of 32 bytes")
        << QByteArray("tb1q0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq24jc47")
        << QByteArray("needs Bech32");
    QTest::newRow("BIP350 mixed case")
        << QByteArray("tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vq47Zagq")
        << QByteArray("mixes capitals");
    // 54 characters follow the version and precede the checksum: 270 bits, which is 33 bytes and 6
    // bits over. At most 4 bits may be left over, even if they are zero.
    QTest::newRow("BIP350 zero padding of more than 4 bits")
        << QByteArray("bc1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7v07qwwzcrf")
        << QByteArray("padding");
    // 52 characters give 260 bits, 32 bytes and 4 bits over. The last one is p, binary 00001, so
    // those 4 bits are 0001 and not zero.
    QTest::newRow("BIP350 non-zero padding")
        << QByteArray("tb1p0xlxvlhemja6c4dqv22uapctqupfhlxm9h8z3k2e72q4k9hcz7vpggkg4j")
        << QByteArray("padding");
    // The six characters after "bc1" are all checksum, which leaves no witness version to read.
    QTest::newRow("BIP350 empty data") << QByteArray("bc1gmk9yu") << QByteArray("too short");
    QTest::newRow("BIP173 mistyped checksum")
        << QByteArray("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t5")
        << QByteArray("Bech32 checksum");
    QTest::newRow("BIP173 testnet P2WSH")
        << QByteArray("tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7")
        << QByteArray("testnet");
    // 3 + 88 = 91 characters, one more than Bech32 allows.
    QTest::newRow("longer than 90")
        << QByteArray("bc1" + QByteArray(88, 'q')) << QByteArray("longer than the 90");
}

void TestBitcoinAddress::invalidAddresses()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, problem);
    const AddressVerdict verdict = checkBitcoinAddress(address.toStdString());
    QVERIFY(!verdict.valid);
    // The fragment is searched for within the message, so its wording may change around the
    // fragment without breaking the row.
    QVERIFY2(QByteArray::fromStdString(verdict.problem).contains(problem), verdict.problem.c_str());
}

void TestBitcoinAddress::qrContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("names");

    const QByteArray segwit = "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4";
    const QByteArray p2pkh = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
    QTest::newRow("BIP 21 URI") << "bitcoin:" + segwit << segwit << true;
    QTest::newRow("with parameters") << "bitcoin:" + segwit + "?label=Velnoro" << segwit << true;
    // Scheme and Bech32 address both match whatever their case, unlike the Base58 row below, where
    // lowering the letters makes a different text.
    QTest::newRow("bech32 in capitals") << "BITCOIN:" + segwit.toUpper() << segwit << true;
    QTest::newRow("the address alone") << p2pkh << p2pkh << true;
    QTest::newRow("base58 is case-sensitive") << "bitcoin:" + p2pkh.toLower() << p2pkh << false;
    QTest::newRow("another address")
        << QByteArray("bitcoin:3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy") << p2pkh << false;
    // The address is a prefix of the content here, so comparing beginnings would not be enough.
    QTest::newRow("address with a tail") << "bitcoin:" + p2pkh + "x" << p2pkh << false;
    QTest::newRow("a web page") << QByteArray("https://example.org/donate") << p2pkh << false;
}

void TestBitcoinAddress::qrContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, address);
    QFETCH(bool, names);
    QCOMPARE(contentNamesAddress(content.toStdString(), address.toStdString()), names);
}

QTEST_APPLESS_MAIN(TestBitcoinAddress)
#include "tst_bitcoinaddress.moc"
