// The spell-check's switch and the words the writer ignores.
#include "spellcheck.h"
#include "wordknowledge.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Knows "vorto" alone.
class OneWord : public WordKnowledge
{
public:
    bool knows(const QString &word) const override { return word == u"vorto"; }
    // The same zero for each word, so only knows() can tell words apart here.
    qint64 count(const QString &) const override { return 0; }
};

} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void offAtStartAndFlagsOnlyWhenOn();
    void ignoredWordsStayIgnored();
};

void TestSpellCheck::offAtStartAndFlagsOnlyWhenOn()
{
    const OneWord dictionary;
    SpellCheck check(nullptr);
    QSignalSpy changed(&check, &SpellCheck::changed);
    QVERIFY(!check.isOn());
    // An unknown word passes while the check is off, though the same word is flagged once it is
    // on.
    QVERIFY(!check.flags(u"vortoo"_qs, dictionary));
    check.setOn(true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(check.flags(u"vortoo"_qs, dictionary));
    QVERIFY(!check.flags(u"vorto"_qs, dictionary));
    // Setting the state it already has must not emit changed again, so the count stays at 1.
    check.setOn(true);
    QCOMPARE(changed.size(), 1);
    check.setOn(false);
    QCOMPARE(changed.size(), 2);
    QVERIFY(!check.flags(u"vortoo"_qs, dictionary));
}

void TestSpellCheck::ignoredWordsStayIgnored()
{
    const OneWord dictionary;
    SpellCheck check(nullptr);
    check.setOn(true);
    // Created after setOn(true), so the spy counts only the signal from ignore().
    QSignalSpy changed(&check, &SpellCheck::changed);
    check.ignore(u"Zamenhofumo"_qs);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!check.flags(u"Zamenhofumo"_qs, dictionary));
    // Ignoring a word is exact about case: the small-letter form is still flagged.
    QVERIFY(check.flags(u"zamenhofumo"_qs, dictionary));
    // Switching off and on again must not clear the ignored words.
    check.setOn(false);
    check.setOn(true);
    QVERIFY(!check.flags(u"Zamenhofumo"_qs, dictionary));
}

QTEST_GUILESS_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
