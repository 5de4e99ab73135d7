// The stored form alone, as uic builds it, with none of the window's own
// code: the required frame, text area, picture, notice and status line, and
// what they cost in Qt before Velnoro adds anything. The benchmark compares
// the program with it to tell the program's own cost from the form's.
#include "tform1.h"
#include "ui_tform1.h"
#include "windowfit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::TForm1 form;
    form.setupUi(&window);
    form.StatusBar1->showMessage(form.StatusBar1->property(TForm1::simpleTextProperty).toString());
    window.move(window.property(WindowFit::storedPositionProperty).toPoint());
    window.show();
    return application.exec();
}
