// Words read from their parts: prefixes, up to three roots (a linking o
// between them), suffixes and an ending, with a small set of roots.
#include "compoundreading.h"

#include <QTest>

namespace {

CompoundReading withRoots()
{
    CompoundReading reading;
    // "vort" begins "vortar", so a reader has to try both. "a" is here for the row "malao", which
    // must fail although its root is in the set.
    for (const char *root : {"vort", "vortar", "serv", "san", "trov", "libr", "a"})
        reading.addRoot(QString::fromLatin1(root));
    return reading;
}

} // namespace

class TestCompoundReading : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void rootOf_data();
    void rootOf();
};

void TestCompoundReading::reads_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("roots"); // empty where it does not read
    // Reads as vortar + serv + il + o. Taking vort + ar instead fails, because a suffix may not
    // stand between two roots.
    QTest::newRow("two roots, a suffix")
        << "vortarservilo" << QStringList({u"vortar"_qs, u"serv"_qs});
    QTest::newRow("suffixes stand after the last root alone") << "vortilservo" << QStringList();
    // mal + san + ul + ej + o + n: one root is enough when affixes stand around it, while the bare
    // "vorto" below gives no reading.
    QTest::newRow("prefix, root, suffixes") << "malsanulejon" << QStringList{u"san"_qs};
    QTest::newRow("a linking o") << "vortotrovilo" << QStringList({u"vort"_qs, u"trov"_qs});
    QTest::newRow("two roots") << "vortlibroj" << QStringList({u"vort"_qs, u"libr"_qs});
    QTest::newRow("three roots") << "vortlibrservo"
                                 << QStringList({u"vort"_qs, u"libr"_qs, u"serv"_qs});
    QTest::newRow("four roots are too many") << "vortlibrservtrovo" << QStringList();
    QTest::newRow("one root alone is the dictionary's own") << "vorto" << QStringList();
    QTest::newRow("no ending") << "vortarservil" << QStringList();
    QTest::newRow("a suffix before the root") << "arvorto" << QStringList();
    QTest::newRow("a root of one letter is none") << "malao" << QStringList();
    QTest::newRow("letters no root has") << "candidate" << QStringList();
    // This row and the next must come back with no reading in reasonable time and without
    // exhausting the stack. The next has 166666 x 6 + 1 = 999997 letters, made of a valid root far
    // more than three times over.
    QTest::newRow("suffixes over and over")
        << u"vort"_qs + u"ad"_qs.repeated(5000) + u"o"_qs << QStringList();
    QTest::newRow("a word of a million letters")
        << u"vortar"_qs.repeated(1000000 / 6) + u"o"_qs << QStringList();
}

void TestCompoundReading::reads()
{
    QFETCH(QString, word);
    QFETCH(QStringList, roots);
    const CompoundReading reading = withRoots();
    QCOMPARE(reading.rootsOf(word), roots);
    // reads() must agree with rootsOf(): a word reads exactly when its list of roots is not empty.
    QCOMPARE(reading.reads(word), !roots.isEmpty());
}

void TestCompoundReading::rootOf_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("root");
    QTest::newRow("noun") << "vorto"
                          << "vort";
    QTest::newRow("adjective") << "bela"
                               << "bel";
    QTest::newRow("verb") << "kuri"
                          << "kur";
    QTest::newRow("adverb") << "hejme"
                            << "hejm";
    // The plural j and the accusative n go together with the o before them.
    QTest::newRow("plural accusative") << "vortojn"
                                       << "vort";
    QTest::newRow("tense") << "kuras"
                           << "kur";
    QTest::newRow("imperative") << "kuru"
                                << "kur";
    // "pli" ends in i just as "kuri" does, but with three letters it is returned unchanged; "bela"
    // and "kuri", with four, lose their ending.
    QTest::newRow("short words stay whole") << "pli"
                                            << "pli";
    QTest::newRow("other endings stay") << "kaj"
                                        << "kaj";
}

void TestCompoundReading::rootOf()
{
    QFETCH(QString, form);
    QFETCH(QString, root);
    QCOMPARE(CompoundReading::rootOf(form), root);
}

QTEST_APPLESS_MAIN(TestCompoundReading)
#include "tst_compoundreading.moc"
