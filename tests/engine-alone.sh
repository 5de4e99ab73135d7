#!/usr/bin/env bash
# The text engine stands apart from the window: its sources include no
# widget, GUI or window-system header, and the programs that link it alone
# (velnoro-convert and the engine's tests) load no Qt GUI or Widgets
# library.
#   usage: engine-alone.sh ENGINE-SOURCE-DIR PROGRAM...
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/lib/harness.sh
. "$here/lib/harness.sh"
usage="usage: $0 ENGINE-SOURCE-DIR PROGRAM..."
engine=$(realpath "${1:?$usage}")
shift
[[ $# -gt 0 ]] || { echo "$usage" >&2; exit 2; }

# Qt's GUI and Widgets classes, their modules, and X11, xcb and Windows' own.
window_includes() {
    grep -nE '#include *<(QtGui|QtWidgets|QtOpenGL|X11/|xcb/|windows\.h|Q(Widget|Window|Gui|Application|Painter|Font|Color|Image|Pixmap|Icon|Clipboard|Menu|Action|KeyEvent|TextDocument|TextCursor|TextBlock|TextLayout|PlainTextEdit|Screen)\b)' \
        "$engine"/*.h "$engine"/*.cpp || true
}
check "the engine's sources include nothing of the window" equals "" "$(window_includes)"
for program in "$@"; do
    check "$(basename "$program") loads no Qt GUI or Widgets" equals "" \
        "$(ldd "$program" | grep -E 'libQt6(Gui|Widgets|XcbQpa|OpenGL)|libxcb|libX11' || true)"
done
finish engine-alone
