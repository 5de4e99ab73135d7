// Times a program the way its user feels the start: from exec to the moment
// the X server maps its first top-level window (MapNotify), then ends it.
// Prints the time in microseconds.
//   velnoro-mapwatch PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Substructure events on the root report the mapping of its direct children, which is what
    // top-level windows are.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // Waiting for this otherwise unused reply proves the server has handled the event selection,
    // so a window mapped after the fork is reported.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Stays -1 if the connection breaks before a window appears: the wait then returns null, and
    // the exit status is 1.
    long long micros = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks an event sent by a client: 0x93 & 0x7f gives 0x13, or 19, which is
        // XCB_MAP_NOTIFY.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and do
        // not end the timing.
        if (map->override_redirect)
            continue;
        micros = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - start)
                     .count();
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (micros < 0)
        return 1;
    std::printf("%lld\n", micros);
    return 0;
}
