#include "ui/navigation/BottomDock.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/BottomDockButton.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemedButtons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

BottomDock::BottomDock(BottomDockTab tab, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), bar_(new QWidget(this)), addButton_(makeFabButton(QStringLiteral("add"), this)) {
    setObjectName(QStringLiteral("bottomDock"));
    // Snackbars are shown above the dock, never over it.
    setProperty("keepsSnackbarsAbove", true);
    const AppLocalizations& l10n = requireLocalizations(parent, "BottomDock");

    struct TabSpec {
        BottomDockTab tab;
        const char* objectName;
        const char* icon;
        QString label;
        std::function<void()> action;
    };
    const TabSpec tabs[] = {
        {BottomDockTab::customers, "dockCustomers", "people", l10n.pick("Customers", "Pelanggan"), callbacks.onCustomers},
        {BottomDockTab::dashboard, "dockDashboard", "dashboard", QStringLiteral("Dashboard"), callbacks.onDashboard},
        {BottomDockTab::orders, "dockOrders", "receipt_long", l10n.pick("Orders", "Tempahan"), callbacks.onOrders},
    };
    auto* layout = new QHBoxLayout(bar_);
    for (const TabSpec& item : tabs) {
        auto* button = new BottomDockButton(QString::fromLatin1(item.icon), item.label, item.tab == tab, bar_);
        button->setObjectName(QString::fromLatin1(item.objectName));
        button->setEnabled(bool(item.action));
        if (item.action) {
            connect(button, &QAbstractButton::clicked, this, item.action);
        }
        layout->addWidget(button, 1);
    }

    addButton_->setObjectName(QStringLiteral("dockAdd"));
    addButton_->setVisible(bool(callbacks.onAdd));
    if (callbacks.onAdd) {
        connect(addButton_, &QToolButton::clicked, this, callbacks.onAdd);
    }
}

QRect BottomDock::barRect() const {
    const bool landscape = isLandscape(this);
    const int side = landscape ? 12 : 16;
    const int barHeight = landscape ? 58 : 70;
    return {side, height() - dockBottomGap(this) - barHeight, width() - 2 * side, barHeight};
}

void BottomDock::resizeEvent(QResizeEvent*) {
    const bool landscape = isLandscape(this);
    const int inner = landscape ? 6 : 8;
    const QRect bar = barRect();
    bar_->setGeometry(bar);
    bar_->layout()->setContentsMargins(8, inner, 8, inner);

    const int fabSize = landscape ? 40 : 56;
    addButton_->setFixedSize(fabSize, fabSize);
    const int lift = landscape ? 48 : 56;
    addButton_->move(width() - (landscape ? 12 : 16) - fabSize, height() - lift - fabSize);
    addButton_->raise();
    // Only the bar and the button take clicks; the list below stays usable around them.
    QRegion shape(bar.adjusted(-8, -8, 8, 8));
    if (!addButton_->isHidden()) {
        shape += addButton_->geometry();
    }
    setMask(shape);
}

BottomDock::Look BottomDock::currentLook() const {
    const ThemeColors& colors = AppTheme::current();
    return {.size = size(),
            .pixelRatio = devicePixelRatioF(),
            .landscape = isLandscape(this),
            .surface = colors.surface,
            .outline = colors.outline};
}

void BottomDock::drawBar(QPainter& painter, const Look& look) const {
    const qreal radius = look.landscape ? 18 : 22;
    const QRectF bar = barRect();
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow below the bar, drawn as a few widening translucent outlines.
    for (int i = 1; i <= 7; ++i) {
        QPainterPath shadow;
        shadow.addRoundedRect(bar.translated(0, 6).adjusted(-i, -i, i, i), radius + i, radius + i);
        painter.fillPath(shadow, QColor(0, 0, 0, 5));
    }
    QPainterPath path;
    path.addRoundedRect(bar, radius, radius);
    painter.fillPath(path, look.surface);
    QColor border = look.outline;
    border.setAlphaF(0.4);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}

void BottomDock::paintEvent(QPaintEvent*) {
    const Look look = currentLook();
    if (look != drawnLook_ || drawn_.isNull()) {
        drawn_ = QPixmap(look.size * look.pixelRatio);
        drawn_.setDevicePixelRatio(look.pixelRatio);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        drawBar(painter, look);
        drawnLook_ = look;
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}
