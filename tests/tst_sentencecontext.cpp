// What the words around a word tell: where a sentence ends, whether it is
// English, and what the grammar of the words after a word asks.
#include "sentencecontext.h"

#include <QTest>

class TestSentenceContext : public QObject
{
    Q_OBJECT

private slots:
    void sentenceEnds_data();
    void sentenceEnds();
    void lastSentenceEnds_data();
    void lastSentenceEnds();
    void hardEnds_data();
    void hardEnds();
    void english_data();
    void english();
    void followingWords_data();
    void followingWords();
    void objectBefore_data();
    void objectBefore();
    void igAgainstIj_data();
    void igAgainstIj();
};

void TestSentenceContext::sentenceEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("end");
    QTest::newRow("a full stop and a space") << "Jes. Ne." << 4;
    QTest::newRow("a line feed") << "Jes\nNe" << 4;
    QTest::newRow("a text area's line") << u"Jes\u2029Ne"_qs << 4;
    QTest::newRow("a dot inside a name") << "org.gnome estas" << 15;
    QTest::newRow("no end") << "kaj" << 3;
    QTest::newRow("a long run ends at a space")
        << u"a"_qs.repeated(longestSentence) + u" b"_qs << int(longestSentence) + 1;
    QTest::newRow("a run without white space is cut")
        << QString(longestUnbrokenSentence + 10, u'a') << int(longestUnbrokenSentence);
    QTest::newRow("not inside a surrogate pair") << QString(longestUnbrokenSentence - 1, u'a') +
            u"😀"_qs + u"aa"_qs << int(longestUnbrokenSentence + 1);
}

void TestSentenceContext::sentenceEnds()
{
    QFETCH(QString, text);
    QFETCH(int, end);
    QCOMPARE(sentenceEnd(text, 0), end);
}

void TestSentenceContext::lastSentenceEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("end");
    QTest::newRow("none") << "kaj" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("a full stop and a space") << "Jes. Ne." << 4;
    QTest::newRow("lines") << "Jes\nNe\nkaj" << 7;
    QTest::newRow("a line break at the very end ends nothing yet") << "Jes\nNe\n" << 4;
    QTest::newRow("a text area's lines") << u"Jes\u2029Ne. kaj"_qs << 7;
    QTest::newRow("sentences after the last line break") << "Jes\nNe. Ja. kaj" << 11;
    QTest::newRow("a long run after the last line break") << u"Jes\n"_qs +
            u"a"_qs.repeated(longestSentence) + u" b"_qs << 4 + int(longestSentence) + 1;
    QTest::newRow("a long run without a line break")
        << u"a"_qs.repeated(longestSentence) + u" b c"_qs << int(longestSentence) + 1;
}

// The end of a text's last finished sentence: where a text read a piece at
// a time is cut, the rest waiting for the next piece.
void TestSentenceContext::lastSentenceEnds()
{
    QFETCH(QString, text);
    QFETCH(int, end);
    QCOMPARE(lastSentenceEnd(text), end);
}

// Where a text may be cut so that each part reads as it does whole.
void TestSentenceContext::hardEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("hard");
    QTest::newRow("after a full stop and before a space") << "Jes. Ne." << 4 << true;
    QTest::newRow("after a line feed") << "Jes\nNe" << 4 << true;
    QTest::newRow("after a text area's line") << u"Jes\u2029Ne"_qs << 4 << true;
    QTest::newRow("after a question mark") << "Ĉu? Jes" << 3 << true;
    QTest::newRow("a dot inside a name") << "org.gnome estas" << 4 << false;
    QTest::newRow("a full stop with nothing after it") << "Jes." << 4 << false;
    QTest::newRow("the start") << "\nJes" << 0 << false;
    QTest::newRow("a long run's end at a space")
        << u"a"_qs.repeated(longestSentence) + u" b"_qs << int(longestSentence) + 1 << false;
}

void TestSentenceContext::hardEnds()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(bool, hard);
    QCOMPARE(endsHard(text, at), hard);
}

void TestSentenceContext::english_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("isEnglish");
    QTest::newRow("English") << "which car should I take" << true;
    QTest::newRow("one small word in three") << "Open the file" << true;
    QTest::newRow("Esperanto") << "Cu vi sangis gin?" << false;
    QTest::newRow("a quoted title among many words")
        << "Mi spektis la filmon The Matrix kun miaj amikoj hieraux vespere" << false;
    QTest::newRow("no words") << "42 %" << false;
    QTest::newRow("one English word in five") << "Mi legis the libron hierau" << true;
    QTest::newRow("one English word in six") << "Mi legis the libron hierau vespere" << false;
    QTest::newRow("English words in an option are no sentence's")
        << "Mi uzas --with-the-foo ankau" << false;
}

void TestSentenceContext::english()
{
    QFETCH(QString, sentence);
    QFETCH(bool, isEnglish);
    QCOMPARE(readsAsEnglish(sentence), isEnglish);
}

void TestSentenceContext::followingWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verb");
    QTest::addColumn<bool>("object");
    // Each text is read after its first word.
    QTest::newRow("a verb") << "Si diris" << true << false;
    // "ne" between the first word and the verb is stepped over.
    QTest::newRow("a verb after ne") << "si ne povos" << true << false;
    QTest::newRow("an infinitive is no verb of a tense") << "si povi" << false << false;
    QTest::newRow("a pronoun in the accusative") << "Igu gin." << false << true;
    QTest::newRow("an object after its article") << "sangigis la dosieron" << false << true;
    // The -n after a preposition marks a direction, so the preposition must stop the search for an
    // object before "dosieron" is reached.
    QTest::newRow("a direction after a preposition") << "sangigis en la dosieron" << false << false;
    QTest::newRow("the clause ends first") << "sangigis, kaj la dosieron" << false << false;
    // "hejmen" ends in -n like an accusative, so the ending alone must not make an object.
    QTest::newRow("an adverb of direction is no object") << "iru hejmen" << false << false;
}

void TestSentenceContext::followingWords()
{
    QFETCH(QString, text);
    QFETCH(bool, verb);
    QFETCH(bool, object);
    // The offset handed over is that of the space after the first word, 2 for "Si diris", or the
    // text's end if there is no space.
    const qsizetype firstWordEnd = text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' ');
    QCOMPARE(verbFollows(text, firstWordEnd), verb);
    QCOMPARE(objectFollows(text, firstWordEnd), object);
}

void TestSentenceContext::objectBefore_data()
{
    QTest::addColumn<QString>("text"); // "|" marks the verb's start
    QTest::addColumn<bool>("object");
    QTest::newRow("a relative pronoun") << "pasageroj, kiujn li |veturigis" << true;
    QTest::newRow("a personal pronoun, typed bare") << "Gin li |movigis" << true;
    QTest::newRow("with its hats") << "Ĝin li |movigis" << true;
    QTest::newRow("a correlative") << "Tion si |sangigis" << true;
    QTest::newRow("none") << "La pordo |fermigis" << false;
    QTest::newRow("a noun after a preposition is no object") << "En la domon li |enigis" << false;
    QTest::newRow("in the clause before") << "Tion mi sciis, sed la afero |sangigis" << false;
    QTest::newRow("too far before") << "kiujn la tre lacaj homoj |veturigis" << false;
    QTest::newRow("a preposition between") << "lin kun mi |iris" << false;
    QTest::newRow("at the text's start") << "|movigis" << false;
}

void TestSentenceContext::objectBefore()
{
    QFETCH(QString, text);
    QFETCH(bool, object);
    const qsizetype verb = text.indexOf(u'|');
    text.remove(verb, 1);
    QCOMPARE(::objectBefore(text, verb), object);
}

void TestSentenceContext::igAgainstIj_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("differsByIg");
    QTest::addColumn<bool>("aHasIg");
    QTest::newRow("-ig- and -iĝ-") << "vidigas"
                                   << "vidiĝas" << true << true;
    // Swapping the two words leaves differsByIg true but turns aHasIg round: the first question is
    // symmetric, the second depends on the order.
    QTest::newRow("-iĝ- and -ig-") << "vidiĝas"
                                   << "vidigas" << true << false;
    QTest::newRow("capitals") << "IGU"
                              << "IĜU" << true << true;
    QTest::newRow("a g not after i") << "pagon"
                                     << "paĝon" << false << false;
    // The pair differs in -ig- and -iĝ-, but also in s and ŝ and in the g after n, so it does not
    // count.
    QTest::newRow("another letter too") << "sangigis"
                                        << "ŝanĝiĝis" << false << false;
    QTest::newRow("the same word") << "igu"
                                   << "igu" << false << false;
}

void TestSentenceContext::igAgainstIj()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, differsByIg);
    QFETCH(bool, aHasIg);
    QCOMPARE(differsByIgAlone(a, b), differsByIg);
    // Asked for pairs that do not differ by -ig- alone too; the answer for those must be false.
    QCOMPARE(hasIgWhereOtherHasIj(a, b), aHasIg);
}

QTEST_APPLESS_MAIN(TestSentenceContext)
#include "tst_sentencecontext.moc"
