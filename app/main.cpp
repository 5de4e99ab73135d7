#include "appsetup.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);

    TForm1 form;
    Form1 = &form;
    form.show();
    setApplicationIcon();
    const int exitCode = application.exec();
    Form1 = nullptr;
    return exitCode;
}
