/*
 * Composes the message shown when the dictionary is absent or unreadable: what went wrong, then
 * where the dictionary comes from on this platform.
 */
#include "missingdictionary.h"

#include "eodictionary.h"

#include <QMessageBox>

QString MissingDictionary::explanation(const EoDictionary &dictionary, const QString &hats,
                                       const QString &spelling)
{
    // Problems other than NotFound get the second wording, so both texts must keep the places %1,
    // %2 and %3.
    const QString why = dictionary.problem() == EoDictionary::Problem::NotFound
        ? tr("“%1” and “%2” need the Esperanto dictionary (eo.aff and eo.dic), which was not "
             "found in: %3.")
        : tr("“%1” and “%2” need the Esperanto dictionary, which was found in %3 but could not "
             "be read.");
#ifdef Q_OS_WIN
    const QString whence = tr("It comes with Velnoro, in the folder dictionaries beside "
                              "velnoro.exe: installing Velnoro again brings it back.");
#else
    const QString whence = tr("On Debian it comes with the package myspell-eo.");
#endif
    // The names come from menu items, where & marks the access key. One arg() call fills all three
    // places at once, so a "%1" inside a path stays as it is.
    return why.arg(QString(hats).remove(u'&'), QString(spelling).remove(u'&'), dictionary.where()) +
        u' ' + whence;
}

void MissingDictionary::tell(QWidget *window, const EoDictionary &dictionary, const QString &hats,
                             const QString &spelling)
{
    // Without a window the box has no parent and an empty title.
    QMessageBox box(QMessageBox::Warning, window ? window->windowTitle() : QString(),
                    explanation(dictionary, hats, spelling), QMessageBox::Ok, window);
    box.exec();
}

QString MissingDictionary::hatsItem()
{
    return tr("Put hats back from the dictionary (no dictionary)");
}

QString MissingDictionary::spellingItem()
{
    return tr("Check spelling (no dictionary)");
}
