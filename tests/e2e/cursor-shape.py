"""Prints a fingerprint of the mouse cursor the X server shows now (XFixes):
its size, hot spot and a digest of its pixels. Two prints are equal exactly
when the same cursor shows, whatever its name or its theme."""
import hashlib
import struct

from Xlib import display

screen = display.Display()
if not screen.has_extension("XFIXES"):
    raise SystemExit("the X server has no XFIXES extension")
screen.xfixes_query_version()
image = screen.xfixes_get_cursor_image(screen.screen().root)
pixels = hashlib.sha256(struct.pack("%dI" % len(image.cursor_image), *image.cursor_image))
print(image.width, image.height, image.xhot, image.yhot, pixels.hexdigest()[:16])
