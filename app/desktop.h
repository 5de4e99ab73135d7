#pragma once

// Velnoro is a window and needs a graphical desktop. Without one, Qt would
// abort (status 134) with advice to reinstall the program, which is wrong
// and frightens. Instead the program says in one line what it looked for,
// and ends with status 1.

// Call first thing in main, before the application object: ends the
// program at once when the window system Qt would use has no display named
// (neither DISPLAY nor WAYLAND_DISPLAY), and from then on turns Qt's failure
// to reach the one named into the same one line.
void requireDesktop(int argc, char *argv[]);

// Call once the application object is made: Qt's messages flow as ever,
// those it gave while starting included.
void desktopFound();
