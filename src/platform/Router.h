#pragma once

#include "platform/RouteTable.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

class QStackedLayout;
class ResultRelay;

// Shows the program's pages as a stack; only the top page is visible. Pages reached by a location
// are built from the route table; other pages (editors) are pushed as they are. Every page is a child
// of the router itself: built with the router as its parent, a page joins the stack without moving,
// which would restyle its whole tree. Pages and dialogs below the router find it with Router::of.
class Router : public QWidget {
    Q_OBJECT
public:
    // Shows the table's initial location at once.
    explicit Router(RouteTable table, QWidget* parent = nullptr);
    ~Router() override;

    // The router that shows the widget (or the page a dialog belongs to); nullptr when there is none.
    static Router* of(const QWidget* widget);

    // Replaces the stack with the location's page. When the bottom page already shows that location
    // it stays as it is and only the pages above it go. Open dialogs are closed.
    void go(const QString& location);
    // Stacks the location's page; completes with the page's result when it leaves the stack.
    QCoro::Task<QVariant> push(const QString& location, const QVariant& extra = {});
    // Stacks a page that has no location (an editor), best built with the router as its parent;
    // completes with its result when it leaves the stack, a null value when it was removed without one.
    QCoro::Task<QVariant> pushPage(QWidget* page);
    // Removes the top page, handing the result to whoever waits for it. The last page stays.
    void pop(const QVariant& result = {});

    // Opens a dialog window-modal and tracks it, so that go, reset and back requests can close it;
    // completes with the dialog's result code.
    QCoro::Task<int> openOverlay(QDialog* dialog);
    // The most recently opened dialog of those still open; nullptr when none is.
    QDialog* topOverlay() const;

    // A back request goes to the topmost entry: an open dialog is rejected; otherwise the top page may
    // take it (BackRequestHandler); otherwise the top page is popped when another lies below it.
    // False when nothing took the request.
    bool handleBackRequest();

    // On the next turn of the event loop: closes the dialogs, destroys every page and shows the
    // table's initial location. Several requests in one turn make one reset.
    void reset();
    // A new table (the program builds one when its theme or language changes), shown by a reset.
    void setRouteTable(RouteTable table);

    // The location of the topmost page that has one.
    QString currentLocation() const;
    QWidget* currentPage() const;
    int pageCount() const { return int(pages_.size()); }

signals:
    void locationChanged(const QString& location);

private:
    struct Page {
        QWidget* widget = nullptr;
        QString location;  // empty for pages pushed without one
        QPointer<ResultRelay> waiter;
    };
    struct Destination {
        QString location;
        bool redirectLoop = false;
    };

    Destination resolve(const QString& requested) const;
    QWidget* build(const Destination& destination, const QVariant& extra);
    QCoro::Task<QVariant> stackAndWait(QWidget* widget, QString location);
    void stack(QWidget* widget, const QString& location, ResultRelay* waiter);
    void removeTop(const QVariant& result);
    void forgetDestroyedPage(QObject* widget);
    void closeOverlays();
    void showTop();
    void performReset();

    RouteTable table_;
    QStackedLayout* stack_;
    std::vector<Page> pages_;
    std::vector<QPointer<QDialog>> overlays_;
    QString shownLocation_;
    bool resetPending_ = false;
};
