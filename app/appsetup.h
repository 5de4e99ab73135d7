#pragma once

class QApplication;
class QIcon;

// The application icon in all its sizes, from the program's resources.
QIcon applicationIcon();

// Names the application for the desktop (its desktop file name lets Wayland
// docks and task bars find its icon), keeps it left to right whatever the
// desktop's direction, and gives it its Esperanto catalogue. Called once,
// before the window is created.
void setUpApplication(QApplication &application);

// Gives the application its icon in all sizes. Called once the main window is
// shown: a window that is created while an application icon is set is first
// made with that icon, all six sizes read and handed to the window system,
// only to have it replaced by the window's own. That cost the start-up time.
void setApplicationIcon();
