#pragma once

#include "workprogress.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QProgressBar;
class QThread;
class QWidget;
class TMemo;

// A command whose work on the text (converting it, reading its words) runs
// off the window's thread, so that the window keeps painting and answering
// its desktop however long the work takes. Meanwhile:
// - the wait cursor shows, for the command's whole length, and after a
//   second a progress bar beside the status bar's line says how far it has
//   come (or that it is working, where the work does not say);
// - Escape stops it: the text stays as it was;
// - keys typed wait, and reach the text after the command, in order, as
//   they would had the window been busy: the window's shortcuts among them
//   (Ctrl+Shift+X) take effect in their place, not at once; a menu that one
//   of them opens (the Menu key, Shift+F10) takes those after it; the text
//   area takes no click, drop or menu of the mouse.
// Once the work is done, `finish` changes the text on the window's thread,
// in one step. One command runs at a time in a text area.
class BackgroundCommand : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<void(WorkProgress &progress)>;
    using Finish = std::function<void()>;

    // False where another command is running on the text area.
    static bool start(TMemo &memo, Work work, Finish finish);
    static bool isRunning(const TMemo &memo);

    static constexpr int progressAfterMs = 1000;

    ~BackgroundCommand() override;

private:
    BackgroundCommand(TMemo &memo, Work work, Finish finish);
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool holdsBack(QEvent &event);
    bool holdsBackShortcut(QObject &receiver, QEvent &event);
    void workEnded();
    void replayTyped();
    void showProgress();
    void updateProgress();

    TMemo &m_memo;
    // Taken once: while the text area is destroyed, its viewport goes first
    // and the filter still sees its last events, when the text area can no
    // longer be asked for it.
    QWidget *const m_viewport;
    WorkProgress m_progress;
    Finish m_finish;
    QThread *m_thread;
    // The keys typed meanwhile, in order, each with where it goes (none for
    // what has the keyboard then), and how many have gone on.
    struct Typed
    {
        std::unique_ptr<QEvent> event;
        QPointer<QObject> shortcutOwner;
    };
    std::vector<Typed> m_typed;
    std::size_t m_replayed = 0;
    QTimer m_replayGoesOn;
    QTimer m_progressShows;
    QTimer m_progressMoves;
    QProgressBar *m_bar = nullptr;
    bool m_ended = false;
};
