#pragma once

#include <QCoreApplication>
#include <QString>

class EoDictionary;
class QWidget;

// What the window says where the dictionary cannot be read: which commands
// need it (named as their menu items are), where it was looked for or
// found, and where it comes from.
class MissingDictionary
{
    Q_DECLARE_TR_FUNCTIONS(MissingDictionary)

public:
    // In a message box.
    static void tell(QWidget *window, const EoDictionary &dictionary, const QString &hats,
                     const QString &spelling);
    static QString explanation(const EoDictionary &dictionary, const QString &hats,
                               const QString &spelling);

    // The two commands' items, once they are known to have no dictionary.
    static QString hatsItem();
    static QString spellingItem();
};
