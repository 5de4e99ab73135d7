// Each notation on real Esperanto: the messages of Debian's translations
// that the word counts were made from, and the proverbs of fortunes-eo.
// Letters to each notation and back give every text again.
#include "letters.h"
#include "notations.h"
#include "utf8conversion.h"
#include "xsystem.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(Notation)

class TestNotationsRealText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void anyReadsWhatEachWrites_data();
    void anyReadsWhatEachWrites();

private:
    QStringList m_texts;
};

namespace {

// The messages' file: fold, domain and message, a tab between.
QStringList messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3)
            messages << QString::fromUtf8(fields[2]);
    }
    return messages;
}

QString proverbs()
{
    QFile file(u"/usr/share/games/fortunes/eo/proverbaro"_qs);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void addNotationRows(bool withX)
{
    QTest::addColumn<Notation>("notation");
    for (const Notation notation : {Notation::XSystem, Notation::Caret, Notation::CaretBefore,
                                    Notation::Latex, Notation::Html}) {
        if (withX || notation != Notation::XSystem)
            QTest::newRow(qPrintable(notationName(notation))) << notation;
    }
}

} // namespace

void TestNotationsRealText::initTestCase()
{
    m_texts = messagesOf(QStringLiteral(VELNORO_TEST_DATA_DIR "/messages-eo.txt"));
    QVERIFY2(m_texts.size() > 50000, "the tree's messages");
    const QString proverbText = proverbs();
    QVERIFY2(proverbText.size() > 50000, "fortunes-eo's proverbs, as install-deps.sh installs");
    m_texts << proverbText;
}

void TestNotationsRealText::roundTrip_data()
{
    addNotationRows(true);
}

// Every text: it holds its letters as they are, and signs that the notations
// use as in code ("^D", "[^", "&"), which must come back too.
void TestNotationsRealText::roundTrip()
{
    QFETCH(Notation, notation);
    qsizetype withLetters = 0;
    for (const QString &text : std::as_const(m_texts)) {
        const QString written = toNotation(text, notation);
        const QString back = fromNotation(written, notation);
        if (back != withLettersMended(text))
            QFAIL(qPrintable(u"\"%1\" gave \"%2\" and back \"%3\""_qs.arg(text, written, back)));
        withLetters += written != text;
    }
    // Most texts hold letters: the round trip was not one of unchanged texts.
    QVERIFY2(withLetters > m_texts.size() / 4, qPrintable(QString::number(withLetters)));
}

void TestNotationsRealText::anyReadsWhatEachWrites_data()
{
    addNotationRows(true);
}

// A caret between two base letters, "s^u": ŝu with the caret after, sŭ
// with the caret before. Read with both, the text's other carets decide.
bool holdsCaretBetweenBaseLetters(const QString &text)
{
    static const QRegularExpression between(u"[cghjsuCGHJSU]\\^+[cghjsuCGHJSU]"_qs);
    return text.contains(between);
}

// Carets as a game's markup around its words ("^{%ls^}", "^B~A^N"), or a ŭ
// after a consonant ("Lŭojango", a name, and a slip, "cŭ"), which text in no
// notation known is never read as.
bool holdsCaretMarkupOrBreveAfterConsonant(const QString &text)
{
    static const QRegularExpression markup(u"\\^[^cghjsuCGHJSU\\s]|[^aeiouAEIOU\\W][ŭŬ]"_qs);
    return text.contains(markup);
}

// The window's "to letters" reads what each of its notations wrote, but for
// the texts that hold x-system pairs of their own (French names: "aux"), a
// few where a caret stands between two base letters and the text's other
// carets, if any, misled, and a few with carets as markup or a ŭ where no
// vowel is before it.
void TestNotationsRealText::anyReadsWhatEachWrites()
{
    QFETCH(Notation, notation);
    qsizetype withXSystemPairs = 0;
    qsizetype misled = 0;
    qsizetype markupOrName = 0;
    for (const QString &text : std::as_const(m_texts)) {
        const QString written = toNotation(text, notation);
        const QString read =
            fromAnyNotation(written, nullptr, anyNotationReading(written, nullptr));
        const QString letters = withLettersMended(text);
        if (read == letters)
            continue;
        if (fromXSystem(letters) != letters)
            ++withXSystemPairs;
        else if (holdsCaretBetweenBaseLetters(written))
            ++misled;
        else if (holdsCaretMarkupOrBreveAfterConsonant(text))
            ++markupOrName;
        else
            QFAIL(qPrintable(u"\"%1\" gave \"%2\" and back \"%3\""_qs.arg(text, written, read)));
    }
    // As measured: at most 103, 77 and 30 of the 154,490 texts.
    qInfo("%lld of %lld texts hold x-system pairs, %lld were misled, %lld hold markup or a name",
          qlonglong(withXSystemPairs), qlonglong(m_texts.size()), qlonglong(misled),
          qlonglong(markupOrName));
    QVERIFY2(withXSystemPairs <= 110, qPrintable(QString::number(withXSystemPairs)));
    QVERIFY2(misled <= 80, qPrintable(QString::number(misled)));
    QVERIFY2(markupOrName <= 32, qPrintable(QString::number(markupOrName)));
}

QTEST_APPLESS_MAIN(TestNotationsRealText)
#include "tst_notations_realtext.moc"
