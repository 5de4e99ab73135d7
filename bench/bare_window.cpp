// The baseline for start-up and memory: the least a Qt program that does the
// same job could be, a main window holding one plain-text editor at the same
// place and size, built the same way as the program.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit);
    window.resize(745, 696);
    window.move(280, 111);
    window.show();
    return application.exec();
}
