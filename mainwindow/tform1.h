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
// diacritics. Every position, size, caption and picture comes from the form
// (tform1.ui, which Qt Designer opens as it is); the build's release and
// donation address replace the form's at construction. This class only
// reacts to events.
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

    // Converts the selection, or the whole text when nothing is selected,
    // as one undo step, and leaves the converted text selected.
    void convertFromXSystem();
    void convertToXSystem();
    // Puts the whole text on the clipboard; the selection and caret stay.
    void copyAllText();
    void showAbout();

    // The form's own properties that this class reads, beside Qt's.
    struct FormProperty
    {
        static constexpr const char *storedPosition = "storedPosition"; // the window's outer corner
        static constexpr const char *placeOnStrip =
            "placeOnStrip";                                     // the notice's place on the strip
        static constexpr const char *simpleText = "simpleText"; // the status bar's fixed line
    };

    // The components of the stored layout, filled in by name when it is loaded.
    QGroupBox *GroupBox1 = nullptr;
    TMemo *Memo1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addLetterItems(QMenu &letters);
    void showMemo1ContextMenu(const QPoint &position);
    void convertSelectionOrAll(QString (*convert)(const QString &));
    void applyBuildSettings();
    void placeAtStoredPosition();
    void keepOnScreen();
    void giveNoticeTheRoomItNeeds();
    QSize sizeShowingNotice() const;
    void fitGroupBoxClientArea();
    int captionBottom() const;
    QRect groupBoxClientArea() const;
    void placeNoticeOnStrip();

    // The frame's client area as the layout stores it: its distance from the
    // group box's outer edges, caption included.
    QMargins storedClientMargins;
    bool frameChecked = false;
    bool nativeKeysAreWindows = false;

    std::unique_ptr<Ui::TForm1> ui;
};

// The running program's window; null before the main block creates it.
extern TForm1 *Form1;
