/*
 * Builds the row of one customer: the name over a line of counts at the left, icon buttons at the
 * right. All of it is set up once in the constructor, so a changed name, phone or count needs a
 * new tile. The tile keeps a copy of the customer for its owner to read, and its buttons do no
 * work themselves: their clicks go out as signals of the tile.
 */
#include "customers/CustomerListTile.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/IconToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds a plain s unless the count is exactly 1: 1 gives "1 profile", 0 gives "0 profiles". The
// noun must form its plural that way.
QString counted(int count, const char* noun) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(noun) + (count == 1 ? "" : "s");
}

}  // namespace

QString customerTileSubtitle(int profileCount, int activeOrderCount) {
    return counted(profileCount, "profile") + QStringLiteral(" • ") +
           counted(activeOrderCount, "active order");
}

CustomerListTile::CustomerListTile(const Customer& customer, int profileCount, int activeOrderCount,
                                   QWidget* parent)
    : ClickableTile(parent), customer_(customer) {
    setObjectName(QStringLiteral("customerTile"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(customer.fullName, this);
    title->setObjectName(QStringLiteral("customerTileTitle"));
    QFont titleFont = title->font();
    // Scales the current size, so the title follows the font it starts with. That font must be
    // sized in points, as pointSizeF() is -1 for one sized in pixels.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(customerTileSubtitle(profileCount, activeOrderCount), this);
    subtitle->setObjectName(QStringLiteral("customerTileSubtitle"));
    subtitle->setProperty("role", QStringLiteral("muted"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);

    auto* addOrder = iconToolButton(QStringLiteral("customerAddOrder"), QStringLiteral("add"),
                                    QStringLiteral("Add order"), this, 22);
    connect(addOrder, &QToolButton::clicked, this, &CustomerListTile::addOrderRequested);
    layout->addWidget(addOrder);
    // A customer without a phone number gets no contact button, so a click cannot raise
    // contactRequested for one.
    if (!customer.phone.isEmpty()) {
        auto* contact = iconToolButton(QStringLiteral("customerContact"), QStringLiteral("chat"),
                                       pickText(parent, QStringLiteral("Contact via WhatsApp/SMS"),
                                                QStringLiteral("Hubungi melalui WhatsApp/SMS")),
                                       this, 22);
        connect(contact, &QToolButton::clicked, this, &CustomerListTile::contactRequested);
        layout->addWidget(contact);
    }
    auto* edit = iconToolButton(
        QStringLiteral("customerEdit"), QStringLiteral("edit"),
        pickText(parent, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan")), this, 22);
    connect(edit, &QToolButton::clicked, this, &CustomerListTile::editRequested);
    layout->addWidget(edit);
}
