#pragma once

#include "keystate.h"
#include "tmemo.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QLabel;
class QMenu;
class QStatusBar;

namespace Ui {
class TForm1;
}

// The one window: a text area in which F1..F6 give the Esperanto letters with
// diacritics. This class holds the window, its key filter and the letter
// keys' handler, and wires the rooms that do the rest: the text area's menu
// (textareamenu.*), the notice's donation line (donationnotice.*), and the
// stored layout kept whole on real desktops: the notice's place
// (noticeplace.*), the caption's room (captionroom.*) and the window's fit
// on the screen (windowfit.*). Every position, size,
// caption and picture comes from the form (tform1.ui, which Qt Designer
// opens as it is); the build's release replaces the form's in the caption.
class DictionaryTools;
class XTyping;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Puts the letter that Key and Shift stand for at Memo1's caret, replacing
    // its selection. Key is left as it came: the key-down is never consumed.
    void Memo1KeyDown(QObject *Sender, TKeyCode &Key, TShiftState Shift);

    // The status bar's fixed line, a property of the form: a QStatusBar has
    // no simple text of its own.
    static constexpr const char *simpleTextProperty = "simpleText";

    // The components of the stored layout, filled in by name when it is loaded.
    QGroupBox *GroupBox1 = nullptr;
    TMemo *Memo1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Memo1's context menu, as it opens at `place` in Memo1's viewport; the
    // caller owns it.
    QMenu *createMemo1Menu(const QPoint &place = {});

    // The dictionary's hats, marks and spell-check in Memo1.
    DictionaryTools &dictionaryTools() const { return *m_dictionaryTools; }
    // Typing in the x-system, and its menu item with the shortcut.
    XTyping &xTyping() const { return *m_xTyping; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMemo1ContextMenu(const QPoint &position);

    bool nativeKeysAreWindows = false;
    DictionaryTools *m_dictionaryTools = nullptr;
    XTyping *m_xTyping = nullptr;

    std::unique_ptr<Ui::TForm1> ui;
};

// The running program's window; null before the main block creates it.
extern TForm1 *Form1;
