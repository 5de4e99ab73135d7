#include "backgroundcommand.h"

#include "tmemo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>

namespace {

// The work, on a thread of its own.
class WorkThread : public QThread
{
public:
    WorkThread(BackgroundCommand::Work work, WorkProgress &progress, QObject *parent)
        : QThread(parent), m_work(std::move(work)), m_progress(progress)
    { }

protected:
    void run() override { m_work(m_progress); }

private:
    const BackgroundCommand::Work m_work;
    WorkProgress &m_progress;
};

const char *const commandName = "velnoroBackgroundCommand";

bool isEscape(const QEvent &event)
{
    const auto &key = static_cast<const QKeyEvent &>(event);
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

} // namespace

bool BackgroundCommand::start(TMemo &memo, Work work, Finish finish)
{
    if (isRunning(memo))
        return false;
    new BackgroundCommand(memo, std::move(work), std::move(finish));
    return true;
}

bool BackgroundCommand::isRunning(const TMemo &memo)
{
    return memo.findChild<BackgroundCommand *>(QLatin1String(commandName),
                                               Qt::FindDirectChildrenOnly) != nullptr;
}

BackgroundCommand::BackgroundCommand(TMemo &memo, Work work, Finish finish)
    : QObject(&memo), m_memo(memo), m_viewport(memo.viewport()), m_finish(std::move(finish)),
      m_thread(new WorkThread(std::move(work), m_progress, this))
{
    setObjectName(QLatin1String(commandName));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    memo.holdCaret(true);
    memo.installEventFilter(this);
    m_viewport->installEventFilter(this);
    // A shortcut's event goes to its action, not to the text area.
    qApp->installEventFilter(this);
    m_progressShows.setSingleShot(true);
    m_progressShows.setInterval(progressAfterMs);
    connect(&m_progressShows, &QTimer::timeout, this, &BackgroundCommand::showProgress);
    m_progressShows.start();
    m_progressMoves.setInterval(100);
    connect(&m_progressMoves, &QTimer::timeout, this, &BackgroundCommand::updateProgress);
    connect(m_thread, &QThread::finished, this, &BackgroundCommand::workEnded);
    m_replayGoesOn.setSingleShot(true);
    m_replayGoesOn.setInterval(0);
    connect(&m_replayGoesOn, &QTimer::timeout, this, &BackgroundCommand::replayTyped);
    m_thread->start();
}

// Where the text area goes before the command has ended (its window
// closed), the work is told to stop and waited for: it stops at its next
// word.
BackgroundCommand::~BackgroundCommand()
{
    if (!m_ended) {
        m_progress.cancel();
        m_thread->wait();
        QGuiApplication::restoreOverrideCursor();
    }
}

bool BackgroundCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        return holdsBackShortcut(*watched, *event);
    if (watched == &m_memo && holdsBack(*event))
        return true;
    if (watched == m_viewport) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Keys and what an input method commits wait for the command's end; Escape
// stops the command.
bool BackgroundCommand::holdsBack(QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isEscape(event)) {
            if (event.type() == QEvent::KeyPress)
                m_progress.cancel();
            return true;
        }
        [[fallthrough]];
    case QEvent::InputMethod:
        m_typed.push_back({std::unique_ptr<QEvent>(event.clone()), nullptr});
        return true;
    case QEvent::ContextMenu:
        // The Menu key's (the window system makes it an event of its own);
        // a click's is not taken, as the click is not.
        if (static_cast<const QContextMenuEvent &>(event).reason() == QContextMenuEvent::Keyboard)
            m_typed.push_back({std::unique_ptr<QEvent>(event.clone()), nullptr});
        return true;
    default:
        return false;
    }
}

// A shortcut of this window (Ctrl+Shift+X) fires as its keys are pressed,
// before the keys typed ahead of it have reached the text: it waits among
// them, for its action, in its place.
bool BackgroundCommand::holdsBackShortcut(QObject &receiver, QEvent &event)
{
    if (QApplication::activeWindow() != m_memo.window())
        return false;
    m_typed.push_back({std::unique_ptr<QEvent>(event.clone()), &receiver});
    return true;
}

// The text changes once the work is done, unless it was stopped; then the
// keys typed meanwhile go on to the text.
void BackgroundCommand::workEnded()
{
    m_ended = true;
    m_memo.removeEventFilter(this);
    m_viewport->removeEventFilter(this);
    qApp->removeEventFilter(this);
    m_progressShows.stop();
    m_progressMoves.stop();
    delete m_bar;
    m_bar = nullptr;
    if (!m_progress.isCancelled())
        m_finish();
    QGuiApplication::restoreOverrideCursor();
    m_memo.holdCaret(false);
    setObjectName(QString()); // no longer running: a key may start another
    // Now, before the event loop runs again: keys typed while the text was
    // changing wait in the window system's queue, and come after these.
    replayTyped();
    m_typed.clear();
    deleteLater();
}

// Each goes where the window system would have sent it: to a menu that an
// earlier key opened, else to what has the keyboard. Such a menu runs a loop
// of its own until it closes, and the keys after it go on from within it.
void BackgroundCommand::replayTyped()
{
    while (m_replayed < m_typed.size()) {
        Typed &typed = m_typed[m_replayed++];
        QObject *receiver = typed.shortcutOwner;
        if (typed.event->type() == QEvent::Shortcut && !receiver)
            continue; // its action is gone
        if (!receiver)
            receiver = QApplication::activePopupWidget();
        if (!receiver)
            receiver = QApplication::focusWidget();
        m_replayGoesOn.start();
        QCoreApplication::sendEvent(receiver ? receiver : &m_memo, typed.event.get());
        m_replayGoesOn.stop();
    }
}

void BackgroundCommand::showProgress()
{
    auto *statusBar = m_memo.window()->findChild<QStatusBar *>();
    if (!statusBar)
        return;
    m_bar = new QProgressBar(statusBar);
    m_bar->setObjectName(QLatin1String("commandProgress"));
    m_bar->setFormat(tr("%p % (Esc stops)"));
    statusBar->addPermanentWidget(m_bar);
    updateProgress();
    m_bar->show();
    m_progressMoves.start();
}

void BackgroundCommand::updateProgress()
{
    const double fraction = m_progress.fraction();
    if (fraction < 0) {
        m_bar->setRange(0, 0); // working, how far unknown
        return;
    }
    m_bar->setRange(0, 1000);
    m_bar->setValue(int(fraction * 1000));
}
