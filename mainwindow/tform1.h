#pragma once

#include "keystate.h"
#include "tmemo.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QMenu;
class QLabel;
class QStatusBar;

namespace Ui {
class TForm1;
}

// The one window: a text area in which F1..F6 give the Esperanto letters with
// diacritics. This class holds the window's behaviour: the letter keys, the
// text area's context menu (letters, x-system conversions, copying, About)
// and the fixed status line. Every position, size, caption and picture comes
// from the form (tform1.ui, which Qt Designer opens as it is), and FormLayout
// keeps that layout whole on real desktops; the build's release and donation
// address replace the form's at construction.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Puts the letter that Key and Shift stand for at Memo1's caret, replacing
    // its selection. Key is left as it came: the key-down is never consumed.
    void Memo1KeyDown(QObject *Sender, TKeyCode &Key, TShiftState Shift);

    // The text area's context menu: Qt's own edit actions, then the letters,
    // the x-system conversions, copying the whole text and the About box.
    // The caller owns it.
    QMenu *createMemo1ContextMenu();

    // Convert the selection, as one undo step, and leave the converted text
    // selected; or, with nothing selected, the whole text, as one undo step,
    // with the caret kept at its place in the text.
    void convertFromXSystem();
    void convertToXSystem();
    // Puts the whole text on the clipboard; the selection and caret stay.
    void copyAllText();

    // The notice's and the QR picture's context menu: copying the donation
    // address, so that nobody has to type it. The caller owns it.
    QMenu *createAddressMenu();
    void copyDonationAddress();
    void showAbout();
    // The About box's text: version, licence, the keys, the menu, undo and redo.
    static QString aboutText();
    // Velnoro's own licence, which the About box shows among its details.
    static QString licenceText();
    // Said beside both conversions: what they leave as it is.
    static QString whatTheConversionLeavesAlone();

    // The status bar's fixed line, a property of the form: a QStatusBar has
    // no simple text of its own.
    static constexpr const char *simpleTextProperty = "simpleText";

    // The components of the stored layout, filled in by name when it is loaded.
    QGroupBox *GroupBox1 = nullptr;
    TMemo *Memo1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addLetterItems(QMenu &letters);
    void showMemo1ContextMenu(const QPoint &position);
    void showAddressMenu(QWidget &widget, const QPoint &position);
    using Conversion = QString (*)(const QString &, qsizetype *);
    void convertSelectionOrAll(Conversion convert);
    void convertSelection(Conversion convert);
    void convertAllKeepingTheCaret(Conversion convert);
    void applyBuildSettings();

    bool nativeKeysAreWindows = false;

    std::unique_ptr<Ui::TForm1> ui;
};

// The running program's window; null before the main block creates it.
extern TForm1 *Form1;
