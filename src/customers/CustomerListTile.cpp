#include "customers/CustomerListTile.h"

#include "app/l10n/AppLocalizations.h"
#include "app/theme/AppTheme.h"
#include "platform/MaterialIcons.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString counted(int count, const char* noun) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(noun) + (count == 1 ? "" : "s");
}

QToolButton* iconButton(const char* objectName, const char* icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(MaterialIcons::icon(QString::fromLatin1(icon), AppTheme::current().onSurfaceVariant));
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

QString customerTileSubtitle(int profileCount, int activeOrderCount) {
    return counted(profileCount, "profile") + QStringLiteral(" • ") +
           counted(activeOrderCount, "active order");
}

CustomerListTile::CustomerListTile(const Customer& customer, int profileCount, int activeOrderCount,
                                   QWidget* parent)
    : QFrame(parent), customer_(customer) {
    setObjectName(QStringLiteral("customerTile"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(customer.fullName, this);
    title->setObjectName(QStringLiteral("customerTileTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(customerTileSubtitle(profileCount, activeOrderCount), this);
    subtitle->setObjectName(QStringLiteral("customerTileSubtitle"));
    QPalette muted = subtitle->palette();
    muted.setColor(QPalette::WindowText, AppTheme::current().onSurfaceVariant);
    subtitle->setPalette(muted);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);

    auto* addOrder = iconButton("customerAddOrder", "add", QStringLiteral("Add order"), this);
    connect(addOrder, &QToolButton::clicked, this, &CustomerListTile::addOrderRequested);
    layout->addWidget(addOrder);
    if (!customer.phone.isEmpty()) {
        auto* contact = iconButton("customerContact", "chat",
                                   pickText(parent, QStringLiteral("Contact via WhatsApp/SMS"),
                                            QStringLiteral("Hubungi melalui WhatsApp/SMS")),
                                   this);
        connect(contact, &QToolButton::clicked, this, &CustomerListTile::contactRequested);
        layout->addWidget(contact);
    }
    auto* edit = iconButton(
        "customerEdit", "edit",
        pickText(parent, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan")), this);
    connect(edit, &QToolButton::clicked, this, &CustomerListTile::editRequested);
    layout->addWidget(edit);
}

void CustomerListTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit openRequested();
    }
    QFrame::mouseReleaseEvent(event);
}

void CustomerListTile::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit actionsRequested();
}
