#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The About box: the version, the licence, the keys, the menu, what helps
// without F-keys, undo and redo, with Velnoro's licence text among its
// details.
class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)

public:
    static void show(QWidget *parent);
    static QString text();
    static QString licenceText();
    static QString withoutFKeys();
};
