/*
 * Loads the embedded catalogue and hands it to the application only if that worked.
 */
#include "translator.h"

#include <QCoreApplication>
#include <QTranslator>

bool installEsperantoTranslation(QCoreApplication &application)
{
    // Owned by the application, because installTranslator keeps just the pointer.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/velnoro_eo.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
