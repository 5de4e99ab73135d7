// Measures what a writer feels at every key: how long one key takes from
// key-down to the repainted text, for the F-key letters against an ordinary
// typed "a". Run through bench/run.sh, which builds it in Release, starts a
// display and prints the table; start-up and memory are measured there, on
// the real executable.
//
//   velnoro-bench keys SAMPLES      per key, at several document sizes
//   velnoro-bench convert RUNS      the x-system conversions of 10 MB, against a paste
//   velnoro-bench dictionary RUNS   hats from the dictionary on 10 MB, against a paste, and
//                                   keys in 10 MB with the spell-check on, against off
//   velnoro-bench spelling RUNS     those keys alone
//   velnoro-bench paragraph RUNS    one long paragraph pasted and typed in, the spell-check on
//                                   against off
//   velnoro-bench window-thread     what stays on the window's thread, on one 5 MB paragraph
//   velnoro-bench load              reading the dictionary, the first use in a process
#include "appsetup.h"
#include "backgroundcommand.h"
#include "dictionarytools.h"
#include "eodictionary.h"
#include "hatsintext.h"
#include "letters.h"
#include "textconversion.h"
#include "tform1.h"
#include "xsystem.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using Nanoseconds = qint64;

double quantile(std::vector<Nanoseconds> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto index =
        std::min(values.size() - 1, std::size_t(q * double(values.size() - 1) + 0.5));
    return double(values[index]) / 1e6; // milliseconds
}

// Notes the first paint of one widget.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *watched) { watched->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows a window and returns once its text area has been painted; the
// whole window is painted in the same pass.
void showAndWaitForFirstPaint(QWidget &window, QWidget &textViewport)
{
    PaintWatcher watcher(&textViewport);
    window.show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// A document of the given size in 80-character lines of ordinary words.
QString document(qsizetype bytes)
{
    const QString words = QStringLiteral(
        "La lingvo estas facila kaj bela, kaj multaj homoj lernas gin por vojagi kaj legi. ");
    QString line = words;
    while (line.size() < 79)
        line += words;
    line.truncate(79);
    line += QLatin1Char('\n');
    QString text;
    text.reserve(bytes);
    while (text.size() + line.size() <= bytes)
        text += line;
    return text;
}

// A command runs off the window's thread: it ends once the window has
// changed its text.
void untilCommandEnds(const TMemo &memo)
{
    while (BackgroundCommand::isRunning(memo))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// One key from key-down to the repainted window.
Nanoseconds timeKey(QPlainTextEdit &edit, Qt::Key key, const QString &text)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&edit, &release);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

void pressEnter(QPlainTextEdit &edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&edit, &press);
    QCoreApplication::processEvents();
}

int runKeys(int samples)
{
    struct Size
    {
        const char *name;
        qsizetype bytes;
        bool oneParagraph;
    };
    const Size sizes[] = {{"empty", 0, false},
                          {"100 KB", 100 * 1000, false},
                          {"1 MB", 1000 * 1000, false},
                          {"10 MB", 10 * 1000 * 1000, false},
                          {"one 10,000-character paragraph", 10 * 1000, true}};
    for (const Size &size : sizes) {
        for (const bool middle : {false, true}) {
            if ((size.bytes == 0 || size.oneParagraph) && middle)
                continue;
            TForm1 window;
            showAndWaitForFirstPaint(window, *window.Memo1->viewport());
            QPlainTextEdit &edit = *window.Memo1;
            QString text = document(size.bytes);
            if (size.oneParagraph)
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            edit.setPlainText(text);
            QTextCursor cursor = edit.textCursor();
            // The middle of a line in the middle of the document.
            cursor.setPosition(middle ? int(text.size() / 2 / 80 * 80 + 40) : int(text.size()));
            edit.setTextCursor(cursor);
            QCoreApplication::processEvents();

            std::vector<Nanoseconds> letter, typed;
            for (int i = -50; i < samples; ++i) { // 50 pairs to warm up
                const Nanoseconds l = timeKey(edit, Qt::Key_F5, QString());
                const Nanoseconds a = timeKey(edit, Qt::Key_A, QStringLiteral("a"));
                if (i >= 0) {
                    letter.push_back(l);
                    typed.push_back(a);
                }
                // Ordinary paragraphs: a new line every 40 characters.
                if (i % 20 == 19 && !size.oneParagraph)
                    pressEnter(edit);
            }
            const double lm = quantile(letter, 0.5), am = quantile(typed, 0.5);
            const double lp = quantile(letter, 0.99), ap = quantile(typed, 0.99);
            // A paragraph this long is no ordinary one: its row shows how the
            // cost of any key grows with the paragraph, not a target.
            const bool met = lm / am <= 1.05 && (lp < 16.0 || size.oneParagraph);
            std::printf(
                "| key, %s, caret %s | %.3f ms | %.3f ms | %.3f | %.3f / %.3f ms | %s | %s |\n",
                size.name, middle ? "in the middle" : "at the end", lm, am, lm / am, lp, ap,
                size.oneParagraph ? "<= 1.05" : "<= 1.05, p99 < 16 ms", met ? "yes" : "NO");
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

// Converting a whole 10 MB text, against replacing it by a paste of the same
// size: both replace the whole document as one edit, and the conversion adds
// reading the text and working out the new one. Once with all of it
// selected, once with nothing selected and the caret in the middle, which
// the conversion keeps at its place.
int runConversion(int runs)
{
    const QString plain = document(10 * 1000 * 1000);
    QString xText = plain;
    xText.replace(QStringLiteral("gin"), QStringLiteral("gxin"))
        .replace(QStringLiteral("vojagi"), QStringLiteral("vojagxi"));
    const QString letters = fromXSystem(xText);

    enum class Start { AllSelected, CaretInTheMiddle };
    const auto timeIt = [](const QString &text, Start start,
                           const std::function<void(TForm1 &)> &act) {
        TForm1 window;
        showAndWaitForFirstPaint(window, *window.Memo1->viewport());
        window.Memo1->setPlainText(text);
        QTextCursor cursor = window.Memo1->textCursor();
        if (start == Start::AllSelected)
            cursor.select(QTextCursor::Document);
        else
            cursor.setPosition(int(text.size() / 2));
        window.Memo1->setTextCursor(cursor);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        act(window);
        untilCommandEnds(*window.Memo1);
        QCoreApplication::processEvents();
        return Nanoseconds(timer.nsecsElapsed());
    };
    struct Row
    {
        const char *name;
        Start start;
        std::vector<Nanoseconds> toLetters, toX;
    };
    Row rows[] = {{"", Start::AllSelected, {}, {}},
                  {", nothing selected", Start::CaretInTheMiddle, {}, {}}};
    std::vector<Nanoseconds> paste;
    for (int run = 0; run < runs; ++run) {
        for (Row &row : rows) {
            row.toLetters.push_back(timeIt(xText, row.start, [](TForm1 &w) {
                convertSelectionOrAll(*w.Memo1, Conversion::ToLetters);
            }));
            row.toX.push_back(timeIt(letters, row.start, [](TForm1 &w) {
                convertSelectionOrAll(*w.Memo1, Conversion::ToXSystem);
            }));
        }
        QGuiApplication::clipboard()->setText(letters);
        paste.push_back(timeIt(xText, Start::AllSelected, [](TForm1 &w) { w.Memo1->paste(); }));
    }
    const double p = quantile(paste, 0.5);
    for (const Row &row : rows) {
        for (const auto &[name, times] : {std::pair{"x-system to letters", &row.toLetters},
                                          std::pair{"letters to x-system", &row.toX}}) {
            const double c = quantile(*times, 0.5);
            std::printf(
                "| convert 10 MB, %s%s, median of %d | %.0f ms | %.0f ms (paste) | %.3f | | "
                "<= 1.5 | %s |\n",
                name, row.name, runs, c, p, c / p, c / p <= 1.5 ? "yes" : "NO");
        }
    }
    std::fflush(stdout);
    return 0;
}

namespace {

// The messages the tests measure on, their hats taken off, in 10 MB of
// paragraphs of one to eight messages picked at random (always the same):
// no paragraph comes twice, so that what is remembered of one does not
// make the next free.
QString bareRealText()
{
    QFile file(QStringLiteral(VELNORO_BENCH_TEXT));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList messages;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && line.count(u'\t') >= 2)
            messages.append(withoutHats(line.section(u'\t', 2)));
    }
    if (messages.isEmpty())
        return {};
    constexpr qsizetype size = 10 * 1000 * 1000;
    std::mt19937 random(1);
    QString big;
    big.reserve(size + 10000);
    while (big.size() < size) {
        const int count = 1 + int(random() % 8);
        for (int i = 0; i < count; ++i) {
            big += messages[qsizetype(random() % quint32(messages.size()))];
            big += i + 1 < count ? u' ' : u'\n';
        }
    }
    big.truncate(size);
    return big;
}

qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void turnSpellCheck(TForm1 &window, bool on)
{
    const std::unique_ptr<QMenu> menu(window.createMemo1Menu());
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("checkSpelling") && action->isChecked() != on)
            action->trigger();
    }
}

} // namespace

// Reading the dictionary on its first use, in this process.
int runLoad()
{
    QElapsedTimer timer;
    timer.start();
    const bool ready = EoDictionary::shared().isAvailable();
    std::printf("%lld\n", qlonglong(timer.nsecsElapsed() / 1000));
    return ready ? 0 : 1;
}

int runSpellingKeys(int runs, const QString &bare);

// "Ĉapeligi laŭ la vortaro" on 10 MB of bare real text against a paste of it,
// the dictionary read before; then keys in that text with the spell-check
// on against off, in the same window.
int runDictionary(int runs)
{
    const QString bare = bareRealText();
    {
        // What the dictionary and its commands add, used on 100 KB of text.
        TForm1 window;
        showAndWaitForFirstPaint(window, *window.Memo1->viewport());
        window.Memo1->setPlainText(bare.first(100 * 1000));
        QCoreApplication::processEvents();
        const qint64 before = peakMemoryKb();
        window.dictionaryTools().restoreHats();
        untilCommandEnds(*window.Memo1);
        turnSpellCheck(window, true);
        QCoreApplication::processEvents();
        const double grown = double(peakMemoryKb() - before) / 1024;
        std::printf("| peak memory the dictionary adds, its commands used on 100 KB | %.1f MB | | "
                    "| | <= 30 MB | %s |\n",
                    grown, grown <= 30 ? "yes" : "NO");
    }
    std::vector<Nanoseconds> hats, paste;
    for (int run = 0; run < runs; ++run) {
        for (const bool byHats : {true, false}) {
            TForm1 window;
            showAndWaitForFirstPaint(window, *window.Memo1->viewport());
            if (byHats)
                window.Memo1->setPlainText(bare);
            else
                QGuiApplication::clipboard()->setText(bare);
            window.Memo1->selectAll();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            if (byHats) {
                window.dictionaryTools().restoreHats();
                untilCommandEnds(*window.Memo1);
            } else
                window.Memo1->paste();
            QCoreApplication::processEvents();
            (byHats ? hats : paste).push_back(timer.nsecsElapsed());
        }
    }
    const double h = quantile(hats, 0.5), p = quantile(paste, 0.5);
    std::printf("| hats from the dictionary, 10 MB of bare text, median of %d | %.0f ms | %.0f ms "
                "(paste) | %.3f | | <= 1.5 | %s |\n",
                runs, h, p, h / p, h / p <= 1.5 ? "yes" : "NO");

    return runSpellingKeys(runs, bare);
}

// Two windows with the same text, the spell-check off in one and on in
// the other, the same keys typed in both in turns at the same place: the
// text each key lands in is the same. Bare words and spaces, as a writer
// types them, a new line every 40 keys, as in the key rows above.
int runSpellingKeys(int runs, const QString &bare)
{
    std::unique_ptr<TForm1> windows[2];
    for (const bool spelling : {false, true}) {
        auto &window = windows[spelling];
        window = std::make_unique<TForm1>();
        showAndWaitForFirstPaint(*window, *window->Memo1->viewport());
        window->Memo1->setPlainText(bare);
        QTextCursor cursor = window->Memo1->textCursor();
        cursor.setPosition(int(bare.size() / 2 / 80 * 80));
        window->Memo1->setTextCursor(cursor);
        turnSpellCheck(*window, spelling);
        QCoreApplication::processEvents();
    }
    const QString typed = QStringLiteral("cu vi sangis gin hodiau ");
    std::vector<Nanoseconds> on, off;
    const int samples = 400 * runs;
    for (int i = -50; i < samples; ++i) {
        const QChar letter = typed[(i + 50) % typed.size()];
        const Qt::Key key =
            letter == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + letter.unicode() - u'a');
        for (const bool spelling : {false, true}) {
            const Nanoseconds t = timeKey(*windows[spelling]->Memo1, key, QString(letter));
            if (i >= 0)
                (spelling ? on : off).push_back(t);
            if (i % 40 == 39)
                pressEnter(*windows[spelling]->Memo1);
        }
    }
    const double onMedian = quantile(on, 0.5), offMedian = quantile(off, 0.5);
    const double onP99 = quantile(on, 0.99), offP99 = quantile(off, 0.99);
    std::printf("| key, 10 MB, spell-check on against off | %.3f ms | %.3f ms | %.3f | %.3f / "
                "%.3f ms | <= 1.1, p99 < 16 ms | %s |\n",
                onMedian, offMedian, onMedian / offMedian, onP99, offP99,
                onMedian / offMedian <= 1.1 && onP99 < 16 ? "yes" : "NO");
    std::fflush(stdout);
    return 0;
}

namespace {

// The CPU this process has used, in nanoseconds: what a paste costs the
// machine, whatever else it is doing.
Nanoseconds processCpu()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Nanoseconds(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The bare text as one paragraph of `bytes`, as a pasted mail without line
// breaks comes.
QString oneParagraph(const QString &bare, qsizetype bytes)
{
    QString text = bare;
    text.replace(u'\n', u' ');
    while (text.size() < bytes)
        text += text;
    text.truncate(bytes);
    return text;
}

} // namespace

// One long paragraph with the spell-check on against off: a 20 MB paste
// (CPU time, the underlines drawn included), then keys in the middle of a
// 1 MB one. A key in the 20 MB paragraph is left out: Qt lays the whole
// paragraph out again at each, seconds with the check on or off.
int runParagraph(int runs)
{
    const QString bare = bareRealText();
    const QString pasted = oneParagraph(bare, 20 * 1000 * 1000);
    EoDictionary::shared();
    std::vector<Nanoseconds> on, off;
    for (int run = 0; run < runs; ++run) {
        for (const bool spelling : {false, true}) {
            TForm1 window;
            showAndWaitForFirstPaint(window, *window.Memo1->viewport());
            turnSpellCheck(window, spelling);
            QGuiApplication::clipboard()->setText(pasted);
            QCoreApplication::processEvents();
            const Nanoseconds start = processCpu();
            window.Memo1->paste();
            QCoreApplication::processEvents();
            (spelling ? on : off).push_back(processCpu() - start);
        }
    }
    const double onCpu = quantile(on, 0.5) / 1000, offCpu = quantile(off, 0.5) / 1000;
    std::printf("| paste 20 MB in one paragraph, CPU, spell-check on against off, median of %d | "
                "%.1f s | %.1f s | %.3f | | <= 1.2 | %s |\n",
                runs, onCpu, offCpu, onCpu / offCpu, onCpu / offCpu <= 1.2 ? "yes" : "NO");
    std::fflush(stdout);

    const QString paragraph = oneParagraph(bare, 1000 * 1000);
    std::vector<Nanoseconds> keysOn, keysOff;
    TForm1 window;
    showAndWaitForFirstPaint(window, *window.Memo1->viewport());
    window.Memo1->setPlainText(paragraph);
    QTextCursor cursor = window.Memo1->textCursor();
    cursor.setPosition(int(paragraph.size() / 2));
    window.Memo1->setTextCursor(cursor);
    window.Memo1->centerCursor();
    QCoreApplication::processEvents();
    const int samples = 20 * runs;
    for (const bool spelling : {false, true}) {
        turnSpellCheck(window, spelling);
        QCoreApplication::processEvents();
        for (int i = -3; i < samples; ++i) {
            const Nanoseconds t = timeKey(*window.Memo1, Qt::Key_X, QStringLiteral("x"));
            if (i >= 0)
                (spelling ? keysOn : keysOff).push_back(t);
        }
    }
    const double onMedian = quantile(keysOn, 0.5), offMedian = quantile(keysOff, 0.5);
    std::printf("| key in one 1 MB paragraph, spell-check on against off | %.1f ms | %.1f ms | "
                "%.3f | %.1f / %.1f ms | <= 1.05 | %s |\n",
                onMedian, offMedian, onMedian / offMedian, quantile(keysOn, 0.99),
                quantile(keysOff, 0.99), onMedian / offMedian <= 1.05 ? "yes" : "NO");
    std::fflush(stdout);
    return 0;
}

// The window's costs on one 5 MB paragraph, each from the command to the
// window ready again: the commands' own work on the text, apart from Qt
// replacing the document and laying out the paragraph, which stay on the
// window's thread.
int runWindowThread()
{
    const QString paragraph = oneParagraph(bareRealText(), 5 * 1000 * 1000);
    const QString xText = toXSystem(paragraph);
    const EoDictionary &dictionary = EoDictionary::shared();
    const auto row = [](const char *what, Nanoseconds time) {
        std::printf("| %s, one 5 MB paragraph | %.0f ms |\n", what, double(time) / 1e6);
        std::fflush(stdout);
    };
    const auto timed = [](const std::function<void()> &act) {
        QElapsedTimer timer;
        timer.start();
        act();
        QCoreApplication::processEvents();
        return Nanoseconds(timer.nsecsElapsed());
    };
    row("the x-system conversion's own work", timed([&] { fromXSystem(xText); }));
    row("the hats' own work", timed([&] { restoreHats(paragraph, dictionary); }));

    TForm1 window;
    showAndWaitForFirstPaint(window, *window.Memo1->viewport());
    QGuiApplication::clipboard()->setText(paragraph);
    QCoreApplication::processEvents();
    row("paste (Qt replaces the text and lays the paragraph out)",
        timed([&] { window.Memo1->paste(); }));
    row("zoom one step", timed([&] { window.Memo1->zoomBy(1); }));
    row("the text read from the document", timed([&] { window.Memo1->toPlainText(); }));
    turnSpellCheck(window, true);
    QCoreApplication::processEvents();
    row("the menu, the spell-check on", timed([&] {
            QTextCursor middle(window.Memo1->document());
            middle.setPosition(int(paragraph.size() / 2));
            window.Memo1->setTextCursor(middle);
            const std::unique_ptr<QMenu> menu(
                window.createMemo1Menu(window.Memo1->cursorRect().center()));
        }));
    row("hats, the whole command", timed([&] {
            window.dictionaryTools().restoreHats();
            untilCommandEnds(*window.Memo1);
        }));
    row("undo", timed([&] { window.Memo1->undo(); }));
    return 0;
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 25;
    if (mode == QLatin1String("keys")) {
        setUpApplication(application);
        return runKeys(count);
    }
    if (mode == QLatin1String("load")) {
        setUpApplication(application);
        return runLoad();
    }
    if (mode == QLatin1String("dictionary")) {
        setUpApplication(application);
        return runDictionary(count);
    }
    if (mode == QLatin1String("spelling")) {
        setUpApplication(application);
        return runSpellingKeys(count, bareRealText());
    }
    if (mode == QLatin1String("paragraph")) {
        setUpApplication(application);
        return runParagraph(count);
    }
    if (mode == QLatin1String("window-thread")) {
        setUpApplication(application);
        return runWindowThread();
    }
    if (mode == QLatin1String("convert")) {
        setUpApplication(application);
        return runConversion(count);
    }
    std::fprintf(stderr,
                 "usage: %s keys SAMPLES | convert RUNS | dictionary RUNS | spelling RUNS | "
                 "paragraph RUNS | window-thread | load\n",
                 argv[0]);
    return 2;
}
