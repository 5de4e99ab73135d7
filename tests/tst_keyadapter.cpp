/*
 * Checks how Qt key numbers become Windows key codes and how Qt modifiers and mouse buttons become
 * a TShiftState. Three of the tests are table-driven: a _data slot lays out rows of input and
 * expected result, and the slot of the same name runs once for each row. The remaining test sweeps
 * whole ranges of Qt key numbers, to show that codes 112 to 117 come from F1 to F6 and from no
 * other number in those ranges. A code of 0 stands for a key without a Windows code.
 */
#include "keyadapter.h"

#include <QTest>

// Lets Qt's meta-type system carry a TShiftState, which the "expected" column of modifiers_data
// and its QFETCH depend on.
Q_DECLARE_METATYPE(TShiftState)

class TestKeyAdapter : public QObject
{
    Q_OBJECT

private slots:
    void windowsKeyCodes_data();
    void windowsKeyCodes();
    void noOtherQtKeyLandsOnF1ToF6();
    void keyCodeOfEvent_data();
    void keyCodeOfEvent();
    void modifiers_data();
    void modifiers();
};

void TestKeyAdapter::windowsKeyCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("windowsKey");

    // The function keys run on without a gap from 112, so Fn is 111 + n: F12 gives 123 and F24
    // gives 135.
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("F2") << int(Qt::Key_F2) << 113;
    QTest::newRow("F3") << int(Qt::Key_F3) << 114;
    QTest::newRow("F4") << int(Qt::Key_F4) << 115;
    QTest::newRow("F5") << int(Qt::Key_F5) << 116;
    QTest::newRow("F6") << int(Qt::Key_F6) << 117;
    QTest::newRow("F7") << int(Qt::Key_F7) << 118;
    QTest::newRow("F12") << int(Qt::Key_F12) << 123;
    QTest::newRow("F24") << int(Qt::Key_F24) << 135;
    // Windows codes stop at F24 while Qt's keys go on, so counting further would give 136, a code
    // that is not F25's.
    QTest::newRow("F25 has none") << int(Qt::Key_F25) << 0;
    // For letters and digits both sides use the ASCII code of the capital or digit, so the number
    // passes through unchanged.
    QTest::newRow("A") << int(Qt::Key_A) << 0x41;
    QTest::newRow("Z") << int(Qt::Key_Z) << 0x5A;
    QTest::newRow("0") << int(Qt::Key_0) << 0x30;
    QTest::newRow("9") << int(Qt::Key_9) << 0x39;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0x10;
    QTest::newRow("Control alone") << int(Qt::Key_Control) << 0x11;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << 0x12;
    QTest::newRow("CapsLock") << int(Qt::Key_CapsLock) << 0x14;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0x0D;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0x09;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0x2E;
    QTest::newRow("NumLock") << int(Qt::Key_NumLock) << 0x90;
    // The capital's code, 0x50, is the one Qt reports for this key whatever the case typed.
    QTest::newRow("P") << int(Qt::Key_P) << 0x50;
    // Qt numbers the Latin-1 keys by their character: 'p'..'u' are 0x70..0x75,
    // the codes of F1..F6, and must not be taken for them.
    QTest::newRow("p is not F1") << 0x70 << 0;
    QTest::newRow("u is not F6") << 0x75 << 0;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0;
}

void TestKeyAdapter::windowsKeyCodes()
{
    QFETCH(int, qtKey);
    QFETCH(int, windowsKey);
    QCOMPARE(int(windowsKeyCode(qtKey)), windowsKey);
}

void TestKeyAdapter::noOtherQtKeyLandsOnF1ToF6()
{
    const auto isLetterCode = [](TKeyCode code) { return code >= 112 && code <= 117; };
    const auto isF1ToF6 = [](int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F6; };

    // Qt's key numbers live in the Latin-1 range and in 0x01000000..0x0200ffff.
    for (int key = 0; key <= 0xFFFF; ++key)
        QVERIFY2(!isLetterCode(windowsKeyCode(key)), qPrintable(QString::number(key, 16)));
    // F1 to F6 lie in this range, so the check works both ways: these six must give a letter code
    // and their neighbours must not.
    for (int key = 0x01000000; key <= 0x0100FFFF; ++key) {
        if (isLetterCode(windowsKeyCode(key)) != isF1ToF6(key))
            QFAIL(qPrintable(QStringLiteral("Qt key 0x%1").arg(key, 0, 16)));
    }
}

void TestKeyAdapter::keyCodeOfEvent_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<quint32>("nativeVirtualKey");
    // The platform is a plain argument, so the rows for Windows and for X11 both run on whichever
    // system builds the tests.
    QTest::addColumn<bool>("onWindows");
    QTest::addColumn<int>("expected");

    // Windows hands its own code on: it is taken as it comes.
    QTest::newRow("Windows F1") << int(Qt::Key_F1) << quint32(0x70) << true << 0x70;
    QTest::newRow("Windows Shift+F6") << int(Qt::Key_F6) << quint32(0x75) << true << 0x75;
    QTest::newRow("Windows p") << int(Qt::Key_P) << quint32(0x50) << true << 0x50;
    // A key Qt has no name for still has its Windows code.
    QTest::newRow("Windows OEM key") << int(Qt::Key_unknown) << quint32(0xBA) << true << 0xBA;
    // A synthetic event carries none: Qt's key number stands in.
    QTest::newRow("Windows, no native code") << int(Qt::Key_F3) << quint32(0) << true << 0x72;
    // X11 passes keysyms (F1 is 0xFFBE): never taken for a Windows code.
    QTest::newRow("X11 F1") << int(Qt::Key_F1) << quint32(0xFFBE) << false << 0x70;
    // The keysym of u equals the Windows code of F6, 0x75 or 117. Off Windows the result must come
    // from the Qt key instead, which gives 0x55.
    QTest::newRow("X11 u (keysym 0x75)") << int(Qt::Key_U) << quint32(0x75) << false << 0x55;
}

void TestKeyAdapter::keyCodeOfEvent()
{
    QFETCH(int, qtKey);
    QFETCH(quint32, nativeVirtualKey);
    QFETCH(bool, onWindows);
    QFETCH(int, expected);
    // The leading :: is needed: inside the class the bare name finds this test slot, not the
    // function under test.
    QCOMPARE(int(::keyCodeOfEvent(qtKey, nativeVirtualKey, onWindows)), expected);
}

void TestKeyAdapter::modifiers_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<TShiftState>("expected");

    QTest::newRow("none") << Qt::KeyboardModifiers() << Qt::MouseButtons() << TShiftState{};
    // A lone enumerator has the enum's type, not the flags type of the column, so it is wrapped.
    // Two joined with | already are flags.
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::MouseButtons()
                           << TShiftState{ssShift};
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << Qt::MouseButtons()
                                << TShiftState{ssCtrl, ssShift};
    QTest::newRow("Alt+Meta") << (Qt::AltModifier | Qt::MetaModifier) << Qt::MouseButtons()
                              << TShiftState{ssAlt, ssMeta};
    QTest::newRow("AltGr") << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << Qt::MouseButtons()
                           << TShiftState{ssAltGr};
    QTest::newRow("keypad is no modifier")
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << Qt::MouseButtons() << TShiftState{};
    QTest::newRow("mouse buttons")
        << Qt::KeyboardModifiers() << (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)
        << TShiftState{ssLeft, ssRight, ssMiddle};
}

void TestKeyAdapter::modifiers()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(TShiftState, expected);
    QVERIFY(shiftStateOf(modifiers, buttons) == expected);
}

QTEST_APPLESS_MAIN(TestKeyAdapter)
#include "tst_keyadapter.moc"
