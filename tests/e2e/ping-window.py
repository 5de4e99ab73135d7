"""Pings a window as a window manager does (_NET_WM_PING) and prints how
many milliseconds it took to answer; fails if no answer comes within the
seconds given. A window manager that gets none marks the window "Not
Responding" and offers to end its program.
   usage: ping-window.py WINDOW-ID SECONDS"""
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

screen = display.Display()
root = screen.screen().root
window = screen.create_resource_object("window", int(sys.argv[1], 0))
protocols = screen.intern_atom("WM_PROTOCOLS")
ping = screen.intern_atom("_NET_WM_PING")
# The answer goes to the root window, for those who select its structure
# notices (Qt sends it so) or its substructure ones (Wine does): notices are
# open to all, beside a window manager's redirect.
root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
stamp = int(time.time() * 1000) & 0xFFFFFFFF
window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [ping, stamp, window.id, 0, 0])),
                  event_mask=X.NoEventMask)
screen.flush()
sent = time.monotonic()
deadline = sent + float(sys.argv[2])
while time.monotonic() < deadline:
    while screen.pending_events():
        answer = screen.next_event()
        if (answer.type == X.ClientMessage and answer.client_type == protocols
                and answer.data[1][0] == ping and answer.data[1][1] == stamp):
            print(round((time.monotonic() - sent) * 1000))
            sys.exit(0)
    time.sleep(0.01)
print("no answer within", sys.argv[2], "s")
sys.exit(1)
