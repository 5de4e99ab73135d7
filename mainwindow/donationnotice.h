#pragma once

#include <QObject>

class QLabel;
class QMenu;
class QWidget;

// The donation line of the notice, and "Kopii la adreson" on the notice and
// on the QR picture. The form stores an example in the notice, at the text
// its property "donationLine" names; the build's line replaces it: its
// address, or a sentence that says the build has none. Without an address,
// the copy item is there but greyed.
class DonationNotice : public QObject
{
    Q_OBJECT

public:
    DonationNotice(QLabel &notice, QLabel &picture);

    // The notice's and the picture's context menu. The caller owns it.
    static QMenu *createAddressMenu(QWidget *parent);
    static void copyAddress();
    static constexpr const char *lineProperty = "donationLine";

private:
    void showAddressMenu(QWidget &widget, const QPoint &position);
};
