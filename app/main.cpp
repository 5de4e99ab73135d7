/*
 * Runs the program: the desktop check brackets the QApplication constructor, and Form1 points at
 * the stack-held form until exec returns.
 */
#include "appsetup.h"
#include "desktop.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    requireDesktop(argc, argv);
    QApplication application(argc, argv);
    desktopFound();
    setUpApplication(application);

    TForm1 form;
    Form1 = &form;
    form.show();
    setApplicationIcon();
    const int exitCode = application.exec();
    Form1 = nullptr;
    return exitCode;
}
