/*
 * Lays out an app bar above a body, and floats the dock or the add button over them as children
 * outside the layout. Those two are therefore positioned by hand, when they are set and again on
 * each resize, and raised to stay on top. Once a dock is set, an application-wide focus handler
 * scrolls the body whenever the focused control would lie under the dock.
 */
#include "ui/navigation/ScreenScaffold.h"

#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/AppDrawer.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/navigation/StandardDock.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemedButtons.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The room kept between a focused control and the top of the dock.
constexpr int focusGap = 8;

}  // namespace

// The scope is kept by reference and has to outlive the scaffold. The actions layout has no parent
// until it is added to the bar below.
ScreenScaffold::ScreenScaffold(ProviderScope& scope, Leading leading, QWidget* parent)
    : QWidget(parent), scope_(scope), title_(new QLabel(this)), actions_(new QHBoxLayout), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    auto* appBar = new QWidget(this);
    appBar->setObjectName(QStringLiteral("appBar"));
    appBar->setFixedHeight(56);
    auto* barLayout = new QHBoxLayout(appBar);
    barLayout->setContentsMargins(8, 4, 8, 4);

    const QColor iconColour = AppTheme::current().onSurface;
    if (leading != Leading::none) {
        auto* button = new QToolButton(appBar);
        button->setAutoRaise(true);
        button->setIconSize(QSize(24, 24));
        if (leading == Leading::drawer) {
            button->setObjectName(QStringLiteral("appBarMenu"));
            button->setIcon(MaterialIcons::icon(QStringLiteral("menu"), iconColour));
            connect(button, &QToolButton::clicked, this, [this] { AppDrawer::open(scope_, this); });
        } else {
            const bool close = leading == Leading::close;
            button->setObjectName(close ? QStringLiteral("appBarClose") : QStringLiteral("appBarBack"));
            button->setIcon(MaterialIcons::icon(close ? QStringLiteral("close") : QStringLiteral("arrow_back"),
                                                iconColour));
            connect(button, &QToolButton::clicked, this, [this] {
                // The router is looked up at the click, because the scaffold may not have its
                // final parent yet during construction.
                if (Router* router = Router::of(this)) {
                    router->handleBackRequest();
                }
            });
        }
        barLayout->addWidget(button);
    }
    title_->setObjectName(QStringLiteral("appBarTitle"));
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    title_->setFont(titleFont);
    // The stretch gives the title all spare width, which pushes the actions to the right edge.
    barLayout->addWidget(title_, 1);
    barLayout->addLayout(actions_);
    layout_->addWidget(appBar);
}

void ScreenScaffold::setTitle(const QString& title) { title_->setText(title); }

// Takes over the new body and schedules the old one for deletion. The new body must not be null,
// nor be the widget already shown.
void ScreenScaffold::setBody(QWidget* body) {
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
    }
    body_ = body;
    body_->setParent(this);
    layout_->addWidget(body_, 1);
    // A newly parented child lies on top of its siblings, so the new body would cover the dock.
    if (dock_) {
        dock_->raise();
    }
}

void ScreenScaffold::addAction(QWidget* action) {
    action->setParent(this);
    actions_->addWidget(action);
}

void ScreenScaffold::setDock(BottomDockTab tab) {
    // Connected on the first call only; later calls replace the dock and would otherwise add a
    // second handler.
    if (!dock_) {
        // After the focus change is done: a scroll area that shows the new focus scrolls only then.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // The focused widget may be deleted before the queued call runs; the QPointer then
            // passes null, which keepAboveDock ignores.
            QMetaObject::invokeMethod(this, [this, focused = QPointer<QWidget>(now)] { keepAboveDock(focused); },
                                      Qt::QueuedConnection);
        });
    }
    delete dock_;
    dock_ = makeStandardDock(scope_, tab, this);
    placeDock();
    // A child created after its parent became visible stays hidden until it is shown.
    dock_->show();
    dock_->raise();
}

void ScreenScaffold::setFloatingButton(QAbstractButton* button) {
    floatingButton_ = button;
    button->setParent(this);
    button->setFixedSize(fabSize, fabSize);
    // The bottom margin ends the body above the button's strip.
    layout_->setContentsMargins(0, 0, 0, fabClearance());
    placeFloatingButton();
    // Needed because setParent hides the widget.
    button->show();
}

void ScreenScaffold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDock();
    placeFloatingButton();
}

void ScreenScaffold::placeFloatingButton() {
    if (!floatingButton_) {
        return;
    }
    floatingButton_->move(width() - fabSize - fabMargin, height() - fabSize - fabMargin);
    floatingButton_->raise();
}

void ScreenScaffold::keepAboveDock(QWidget* focused) {
    // Focus changes arrive from the whole application, so those in other windows, the app bar or
    // the dock are dropped here.
    if (!focused || !body_ || !body_->isAncestorOf(focused) || !focused->isVisible()) {
        return;
    }
    const int dockTop = dock_->geometry().top();
    const QRect shown(focused->mapTo(this, QPoint(0, 0)), focused->size());
    // With the dock's top at 600 and the control's bottom at 620, 620 + 8 - 600 = 28 pixels have
    // to be scrolled.
    const int hidden = shown.bottom() + focusGap - dockTop;
    if (hidden <= 0) {
        return;
    }
    // The walk includes the body, which may itself be the scroll area, and stops at the body's
    // parent. Only the innermost area that holds the control in its viewport is scrolled.
    for (QWidget* ancestor = focused->parentWidget(); ancestor != body_->parentWidget();
         ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
        if (!area || !area->viewport()->isAncestorOf(focused)) {
            continue;
        }
        // A control taller than the room above the dock keeps its top in view instead.
        const int roomTop = area->viewport()->mapTo(this, QPoint(0, 0)).y();
        // If 200 pixels are hidden but the control's top is just 14 below the viewport's top, it
        // scrolls by 14. A top already above the viewport gives a negative value and no scrolling.
        const int scroll = std::min(hidden, shown.top() - roomTop);
        if (scroll > 0) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + scroll);
        }
        return;
    }
}

void ScreenScaffold::placeDock() {
    if (!dock_) {
        return;
    }
    // The height follows the window's orientation, so it is worked out on each placement: a
    // scaffold 800 high in a portrait window puts the dock at 680.
    const int height = bottomDockHeight(this);
    dock_->setGeometry(0, this->height() - height, width(), height);
}
