#pragma once

class QApplication;
class QIcon;

// The application icon in all its sizes, from the program's resources.
QIcon applicationIcon();

// Names the application for the desktop (its desktop file name lets Wayland
// docks and task bars find its icon), gives it its icon and its Esperanto
// catalogue. Called once, before the window is created.
void setUpApplication(QApplication &application);
