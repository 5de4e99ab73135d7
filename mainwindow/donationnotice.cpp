/*
 * Puts the build's donation line into the notice and gives two labels a context menu that copies
 * the address. The notice owns this object, and a right-click on either label builds a fresh menu.
 */
#include "donationnotice.h"

#include "velnoro_donation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <memory>

DonationNotice::DonationNotice(QLabel &notice, QLabel &picture) : QObject(&notice)
{
    // The property holds the very text to look for: if the notice's wording and the property
    // differ, nothing is replaced.
    const QString example = notice.property(lineProperty).toString();
    notice.setText(notice.text().replace(example, QStringLiteral(VELNORO_DONATION_LINE)));
    for (QWidget *showingAddress :
         {static_cast<QWidget *>(&notice), static_cast<QWidget *>(&picture)}) {
        showingAddress->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(showingAddress, &QWidget::customContextMenuRequested, this,
                [this, showingAddress](const QPoint &position) {
                    showAddressMenu(*showingAddress, position);
                });
    }
}

QMenu *DonationNotice::createAddressMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *copy = menu->addAction(tr("&Copy the address"));
    connect(copy, &QAction::triggered, &DonationNotice::copyAddress);
    // A build without an address has none to copy.
    copy->setEnabled(!QStringLiteral(VELNORO_DONATION_ADDRESS).isEmpty());
    return menu;
}

void DonationNotice::showAddressMenu(QWidget &widget, const QPoint &position)
{
    // The label is the menu's parent, but without this pointer each right-click would leave one
    // more menu on it until the label goes.
    const std::unique_ptr<QMenu> menu(createAddressMenu(&widget));
    menu->exec(widget.mapToGlobal(position));
}

void DonationNotice::copyAddress()
{
    QGuiApplication::clipboard()->setText(QStringLiteral(VELNORO_DONATION_ADDRESS));
}
