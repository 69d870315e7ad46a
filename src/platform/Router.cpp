/*
 * Turns locations into pages and keeps them in a stack. A location first follows the table's
 * redirects, then the first matching route builds its page, which goes on top. pages_ holds the
 * order and the waiters, while stack_ only displays, so showTop() follows a change to bring the
 * two into line and announce the location. A push waits on a relay in its own coroutine frame, and
 * the page's removal delivers the result there.
 */
#include "platform/Router.h"

#include "platform/AwaitDialog.h"
#include "platform/BackRequestHandler.h"
#include "platform/Location.h"
#include "platform/NearestAncestor.h"
#include "platform/ResultRelay.h"
#include "platform/RouterErrorPage.h"

#include <QStackedLayout>

#include <algorithm>
#include <utility>

Router::Router(RouteTable table, QWidget* parent)
    : QWidget(parent), table_(std::move(table)), stack_(new QStackedLayout(this)) {
    go(table_.initialLocation);
}

Router::~Router() {
    // The pages die with the widget tree after this body, when this object is no longer a Router:
    // stop listening to them now and end every wait for one of them.
    for (const Page& page : pages_) {
        disconnect(page.widget, nullptr, this, nullptr);
        if (page.waiter) {
            page.waiter->deliver(QVariant());
        }
    }
}

Router* Router::of(const QWidget* widget) {
    return nearestAncestor<Router>(widget);
}

void Router::go(const QString& location) {
    const Destination destination = resolve(location);
    closeOverlays();
    // Compared after redirects. A redirect loop carries the requested location, which may equal
    // the bottom page's, yet its error page must still be shown.
    const bool keepBottom =
        !pages_.empty() && !destination.redirectLoop && pages_.front().location == destination.location;
    // Built before the old pages go, so a builder that asks the router for its current page still
    // gets the old one.
    QWidget* widget = keepBottom ? nullptr : build(destination, QVariant());
    const size_t kept = keepBottom ? 1 : 0;
    while (pages_.size() > kept) {
        removeTop(QVariant());
    }
    if (widget) {
        stack(widget, destination.location, nullptr);
    }
    showTop();
}

QCoro::Task<QVariant> Router::push(const QString& location, const QVariant& extra) {
    const Destination destination = resolve(location);
    // Not a coroutine itself: the caller's references are used up before anything suspends, so
    // temporaries may be passed.
    return stackAndWait(build(destination, extra), destination.location);
}

QCoro::Task<QVariant> Router::pushPage(QWidget* page) {
    return stackAndWait(page, QString());
}

void Router::pop(const QVariant& result) {
    if (pages_.size() > 1) {
        removeTop(result);
        showTop();
    }
}

QCoro::Task<int> Router::openOverlay(QDialog* dialog) {
    // Drops dialogs that were destroyed or closed since the last call, so the list does not grow
    // with each dialog opened.
    std::erase_if(overlays_, [](const QPointer<QDialog>& open) { return !open || !open->isVisible(); });
    overlays_.emplace_back(dialog);
    dialog->open();
    co_return co_await awaitDialog(dialog);
}

QDialog* Router::topOverlay() const {
    for (auto overlay = overlays_.rbegin(); overlay != overlays_.rend(); ++overlay) {
        if (*overlay && (*overlay)->isVisible()) {
            return *overlay;
        }
    }
    return nullptr;
}

bool Router::handleBackRequest() {
    if (QDialog* overlay = topOverlay()) {
        overlay->reject();
        return true;
    }
    if (pages_.empty()) {
        return false;
    }
    auto* handler = dynamic_cast<BackRequestHandler*>(pages_.back().widget);
    if (handler && handler->handleBackRequest()) {
        return true;
    }
    if (pages_.size() > 1) {
        pop();
        return true;
    }
    return false;
}

void Router::reset() {
    if (resetPending_) {
        return;
    }
    resetPending_ = true;
    // Queued, so a page that asks for the reset gets to return before it is removed.
    QMetaObject::invokeMethod(this, &Router::performReset, Qt::QueuedConnection);
}

void Router::setRouteTable(RouteTable table) {
    table_ = std::move(table);
    reset();
}

QString Router::currentLocation() const {
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if (!page->location.isEmpty()) {
            return page->location;
        }
    }
    return QString();
}

QWidget* Router::currentPage() const {
    return pages_.empty() ? nullptr : pages_.back().widget;
}

Router::Destination Router::resolve(const QString& requested) const {
    QString location = requested;
    for (int redirects = 0;; ++redirects) {
        const std::optional<QString> next = table_.redirect ? table_.redirect(location) : std::nullopt;
        // A redirect to the location itself counts as settled.
        if (!next || *next == location) {
            return {location, false};
        }
        // Five redirects are followed; if the sixth question still names another location, it is a
        // loop, reported under the location first asked for.
        if (redirects == RouteTable::redirectLimit) {
            return {requested, true};
        }
        location = *next;
    }
}

QWidget* Router::build(const Destination& destination, const QVariant& extra) {
    if (destination.redirectLoop) {
        return new RouterErrorPage(RouterErrorPage::Reason::redirectLoop, destination.location, this);
    }
    const Location location = Location::parse(destination.location);
    for (const Route& route : table_.routes) {
        // The first fit wins, so a pattern like "/a/new" must stand before "/a/:id" to be reached.
        if (const std::optional<RouteMatch> match = RouteMatch::match(route.pattern, location, extra)) {
            return route.build(*match, this);
        }
    }
    return new RouterErrorPage(RouterErrorPage::Reason::notFound, destination.location, this);
}

QCoro::Task<QVariant> Router::stackAndWait(QWidget* widget, QString location) {
    // Lives in this coroutine's frame; the stack entry points to it weakly and finds null if the
    // frame goes first.
    ResultRelay waiter;
    stack(widget, location, &waiter);
    showTop();
    // The router may be gone when the wait ends; nothing below touches it.
    co_return co_await waiter.wait();
}

void Router::stack(QWidget* widget, const QString& location, ResultRelay* waiter) {
    pages_.push_back({widget, location, waiter});
    stack_->addWidget(widget);
    // A page that deletes itself leaves the stack like a popped one.
    connect(widget, &QObject::destroyed, this, &Router::forgetDestroyedPage);
}

void Router::removeTop(const QVariant& result) {
    // A copy, because the entry is gone after pop_back(). The entry leaves the stack before the
    // result is delivered, since delivery can resume a coroutine that uses the router again.
    const Page page = pages_.back();
    pages_.pop_back();
    // Without this the later deletion would also reach forgetDestroyedPage().
    disconnect(page.widget, nullptr, this, nullptr);
    stack_->removeWidget(page.widget);
    // Deferred, because the page being removed may be the one whose code called pop().
    page.widget->deleteLater();
    if (page.waiter) {
        page.waiter->deliver(result);
    }
}

// The page is already being destroyed here, so its pointer serves only for comparison and must not
// be used as a widget.
void Router::forgetDestroyedPage(QObject* widget) {
    const auto page = std::find_if(pages_.begin(), pages_.end(),
                                   [widget](const Page& candidate) { return candidate.widget == widget; });
    if (page == pages_.end()) {
        return;
    }
    // Taken out before erase() invalidates the iterator.
    const QPointer<ResultRelay> waiter = page->waiter;
    pages_.erase(page);
    if (waiter) {
        waiter->deliver(QVariant());
    }
    showTop();
}

void Router::closeOverlays() {
    // Empties the member first, so a dialog opened in answer to a rejection joins a fresh list and
    // does not disturb this loop.
    const std::vector<QPointer<QDialog>> open = std::exchange(overlays_, {});
    for (auto overlay = open.rbegin(); overlay != open.rend(); ++overlay) {
        if (*overlay && (*overlay)->isVisible()) {
            (*overlay)->reject();
        }
    }
}

void Router::showTop() {
    if (!pages_.empty()) {
        stack_->setCurrentWidget(pages_.back().widget);
    }
    const QString location = currentLocation();
    // A page without a location leaves the one below it current, so stacking an editor emits
    // nothing.
    if (location != shownLocation_) {
        // Stored before the signal, so a slot that navigates compares against the new location.
        shownLocation_ = location;
        emit locationChanged(location);
    }
}

void Router::performReset() {
    // Cleared first, so a reset asked for during the teardown queues another one.
    resetPending_ = false;
    closeOverlays();
    while (!pages_.empty()) {
        removeTop(QVariant());
    }
    // With the stack empty, go() has no bottom page to keep and builds the initial page anew.
    go(table_.initialLocation);
}
