// One file's conversion a piece at a time: the encoding read and written,
// each checked, the line of what fails, and the same result for any cut.
#include "checkedconversion.h"

#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(CheckedConversion::Problem)

class TestCheckedConversion : public QObject
{
    Q_OBJECT

private slots:
    void converted_data();
    void converted();
};

namespace {

struct Result
{
    QByteArray bytes;
    CheckedConversion::Problem problem = CheckedConversion::Problem::None;
    qsizetype line = 0;
};

Result convertedInPieces(const std::optional<FileConversion> &conversion, TextEncoding input,
                         TextEncoding output, const QByteArray &text, qsizetype size)
{
    CheckedConversion checked(conversion, input, output);
    const auto eachPiece = [&](const std::function<bool(QByteArrayView)> &take) {
        for (qsizetype at = 0; at < text.size(); at += size) {
            if (!take(QByteArrayView(text).sliced(at).first(std::min(size, text.size() - at))))
                return false;
        }
        return true;
    };
    Result result;
    bool ok = true;
    if (checked.surveysFirst())
        ok = eachPiece([&](QByteArrayView piece) { return checked.survey(piece); }) &&
            checked.endSurvey();
    ok = ok && eachPiece([&](QByteArrayView piece) {
             const std::optional<QByteArray> bytes = checked.add(piece);
             result.bytes += bytes.value_or(QByteArray());
             return bytes.has_value();
         });
    if (ok) {
        const std::optional<QByteArray> last = checked.finish();
        result.bytes += last.value_or(QByteArray());
    }
    result.problem = checked.problem();
    result.line = checked.badLine();
    return result;
}

} // namespace

void TestCheckedConversion::converted_data()
{
    QTest::addColumn<int>("conversion"); // -1 for none, else 0 from any, 1 from x, 2 to x
    QTest::addColumn<TextEncoding>("input");
    QTest::addColumn<TextEncoding>("output");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<CheckedConversion::Problem>("problem");
    QTest::addColumn<qsizetype>("line");
    using P = CheckedConversion::Problem;
    const auto utf8 = TextEncoding::Utf8;
    const auto latin3 = TextEncoding::Latin3;
    const auto either = TextEncoding::Utf8OrLatin3;
    QTest::newRow("Latin-3 to UTF-8") << -1 << latin3 << utf8 << QByteArray("\xC6u \xFEi?\n")
                                      << QByteArray("Ĉu ŝi?\n") << P::None << qsizetype(0);
    QTest::newRow("UTF-8 to Latin-3, its mark left out")
        << -1 << utf8 << latin3 << QByteArray("\xEF\xBB\xBFĈu c\xCC\x82i?")
        << QByteArray("\xC6u \xE6i?") << P::None << qsizetype(0);
    QTest::newRow("an undefined byte") << -1 << latin3 << utf8 << QByteArray("\xE6u\n\n\xA5")
                                       << QByteArray() << P::NotLatin3 << qsizetype(3);
    QTest::newRow("a character Latin-3 lacks") << -1 << utf8 << latin3 << QByteArray("ĉu\n€")
                                               << QByteArray() << P::LacksInLatin3 << qsizetype(2);
    QTest::newRow("not UTF-8") << 1 << utf8 << utf8 << QByteArray("cxu\n\xE6u") << QByteArray()
                               << P::NotUtf8 << qsizetype(2);
    QTest::newRow("to x from Latin-3's letters") << 2 << latin3 << utf8 << QByteArray("\xE6u")
                                                 << QByteArray("cxu") << P::None << qsizetype(0);
    QTest::newRow("any: UTF-8") << 0 << either << utf8 << QByteArray("Cxu c^i ĉu?")
                                << QByteArray("Ĉu ĉi ĉu?") << P::None << qsizetype(0);
    QTest::newRow("any: Latin-3 from its first letter")
        << 0 << either << utf8 << QByteArray("Cxu \xE6i?") << QByteArray("Ĉu ĉi?") << P::None
        << qsizetype(0);
    QTest::newRow("any: UTF-8 up to a byte that is not")
        << 0 << either << utf8 << QByteArray("ĉu\n\xE6i") << QByteArray() << P::NotUtf8
        << qsizetype(2);
    QTest::newRow("any: neither") << 0 << either << utf8 << QByteArray("a\n\xA5") << QByteArray()
                                  << P::NotLatin3 << qsizetype(2);
    QTest::newRow("any: broken UTF-8, several pairs")
        << 0 << either << utf8 << QByteArray("\xC3\x84\xE2\x80\xB0i \xC3\x85\xC2\xADto")
        << QByteArray("ĉi ŭto") << P::None << qsizetype(0);
}

// Cut into pieces of every small size, and whole.
void TestCheckedConversion::converted()
{
    QFETCH(int, conversion);
    QFETCH(TextEncoding, input);
    QFETCH(TextEncoding, output);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QFETCH(CheckedConversion::Problem, problem);
    QFETCH(qsizetype, line);
    const QList<FileConversion> conversions{FileConversion::FromAny, FileConversion::FromXSystem,
                                            FileConversion::ToXSystem};
    const std::optional<FileConversion> chosen =
        conversion < 0 ? std::nullopt : std::optional(conversions[conversion]);
    for (const qsizetype size : {qsizetype(1), qsizetype(2), qsizetype(3), text.size()}) {
        const Result result = convertedInPieces(chosen, input, output, text, size);
        QCOMPARE(result.problem, problem);
        QCOMPARE(result.line, line);
        if (problem == CheckedConversion::Problem::None)
            QCOMPARE(result.bytes, expected);
    }
}

QTEST_APPLESS_MAIN(TestCheckedConversion)
#include "tst_checkedconversion.moc"
