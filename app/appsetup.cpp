#include "appsetup.h"

#include "esperanto.h"
#include "velnoro_version.h"

#include <QApplication>
#include <QIcon>

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/app/icons/velnoro-%1.png").arg(size), QSize(size, size));
    return icon;
}

void setUpApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("Velnoro"));
    QApplication::setApplicationVersion(QStringLiteral(VELNORO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELNORO_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    installEsperantoTranslation(application);
}
