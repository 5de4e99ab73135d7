#include "desktop.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler qtsOwnHandler = nullptr;
QList<HeldMessage> heldMessages;

QByteArray environment(const char *name)
{
    return qgetenv(name);
}

// What the program looked for, for the one line it prints.
QByteArray displaysLookedFor()
{
    const QByteArray display = environment("DISPLAY");
    const QByteArray wayland = environment("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QByteArray named;
    if (!wayland.isEmpty())
        named += "WAYLAND_DISPLAY=" + wayland;
    if (!display.isEmpty())
        named += (named.isEmpty() ? "" : ", ") + QByteArray("DISPLAY=") + display;
    return "none answers at " + named;
}

[[noreturn]] void endWithoutDesktop(const QByteArray &why)
{
    std::fprintf(stderr, "velnoro: needs a graphical desktop, and %s\n", why.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt names a platform plugin it could not find among the messages it gave
// before giving up: then the desktop may well be there, and the plugin is
// what is missing.
QByteArray missingPlugin()
{
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const qsizetype at =
            message.text.indexOf(QLatin1String("Could not find the Qt platform plugin"));
        if (at >= 0)
            return "Qt's platform plugin is missing: " + message.text.sliced(at).toUtf8();
    }
    return {};
}

// Other platforms (offscreen, vnc, Windows, macOS) need neither variable.
bool platformNeedsDisplayVariable(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return false;
    }
    const QByteArray platform = environment("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

// While Qt starts, its messages wait; its fatal one, that no platform could
// be started, becomes the program's one line.
void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QByteArray plugin = missingPlugin();
        endWithoutDesktop(plugin.isEmpty() ? displaysLookedFor() : plugin);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

void requireDesktop(int argc, char *argv[])
{
    if (!platformNeedsDisplayVariable(argc, argv))
        return;
    if (environment("DISPLAY").isEmpty() && environment("WAYLAND_DISPLAY").isEmpty())
        endWithoutDesktop(displaysLookedFor());
    qtsOwnHandler = qInstallMessageHandler(holdWhileStarting);
}

void desktopFound()
{
    if (!qtsOwnHandler)
        return;
    qInstallMessageHandler(qtsOwnHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtsOwnHandler(message.type, context, message.text);
    }
    heldMessages.clear();
    qtsOwnHandler = nullptr;
}
