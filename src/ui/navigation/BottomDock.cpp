#include "ui/navigation/BottomDock.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/BottomDockButton.h"
#include "ui/navigation/DockBarPainting.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemedButtons.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

// All the bar's drawing depends on.
struct DrawnLook {
    QSize size;
    QRect bar;
    qreal pixelRatio = 0;
    bool landscape = false;
    QColor surface;
    QColor outline;

    bool operator==(const DrawnLook&) const = default;
};

// The bar as last drawn, shared by the docks of every page: its many translucent outlines cost more
// than a page's worth of other painting, and each page opened has a dock of its own, as wide as the
// window like the one before.
struct DrawnBar {
    QImage image;
    DrawnLook look;
};

DrawnBar& drawnBar() {
    static DrawnBar drawn;
    return drawn;
}

}  // namespace

BottomDock::BottomDock(BottomDockTab tab, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), bar_(new QWidget(this)), addButton_(makeFabButton(QStringLiteral("add"), this)) {
    setObjectName(QStringLiteral("bottomDock"));
    bar_->setObjectName(QStringLiteral("dockBar"));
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

namespace {

int addButtonSize(bool landscape) { return landscape ? 40 : 56; }
// Between the bar and the add button beside it.
constexpr int addButtonGap = 8;

}  // namespace

QRect BottomDock::barRect() const {
    const bool landscape = isLandscape(this);
    const int side = landscape ? 12 : 16;
    const int barHeight = landscape ? 58 : 70;
    // The add button sits beside the bar, not above it, so it covers nothing the bar leaves in view.
    const int besideBar = addButton_->isHidden() ? 0 : addButtonSize(landscape) + addButtonGap;
    return {side, height() - dockBottomGap(this) - barHeight, width() - 2 * side - besideBar, barHeight};
}

void BottomDock::resizeEvent(QResizeEvent*) {
    const bool landscape = isLandscape(this);
    const int inner = landscape ? 6 : 8;
    const QRect bar = barRect();
    bar_->setGeometry(bar);
    bar_->layout()->setContentsMargins(8, inner, 8, inner);

    const int fabSize = addButtonSize(landscape);
    addButton_->setFixedSize(fabSize, fabSize);
    addButton_->move(bar.right() + 1 + addButtonGap, bar.center().y() - fabSize / 2);
    addButton_->raise();
    // Only the bar and the button take clicks; the list below stays usable around them.
    QRegion shape(bar.adjusted(-8, -8, 8, 8));
    if (!addButton_->isHidden()) {
        shape += addButton_->geometry();
    }
    setMask(shape);
}

void BottomDock::paintEvent(QPaintEvent*) {
    const ThemeColors& colors = AppTheme::current();
    const DrawnLook look{.size = size(),
                         .bar = barRect(),
                         .pixelRatio = devicePixelRatioF(),
                         .landscape = isLandscape(this),
                         .surface = colors.surface,
                         .outline = colors.outline};
    DrawnBar& drawn = drawnBar();
    if (drawn.image.isNull() || !(drawn.look == look)) {
        drawn.image = QImage((QSizeF(look.size) * look.pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.image.setDevicePixelRatio(look.pixelRatio);
        drawn.image.fill(Qt::transparent);
        QPainter painter(&drawn.image);
        paintDockBar(painter, look.bar, look.landscape, colors);
        drawn.look = look;
    }
    QPainter(this).drawImage(0, 0, drawn.image);
}
