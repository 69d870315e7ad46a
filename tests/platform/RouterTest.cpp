/*
 * Drives a real router through a small route table and checks its page stack, locations,
 * redirects, overlays and back requests. The fixture builds the router on "/" before a test body
 * begins, and the pages in the table record what they were given or how they were treated. Results
 * of pushed pages and dialogs arrive through coroutines, which collect() starts and stores.
 * Removal of pages, resets and those results may need a turn of the event loop, so tests call
 * runEventTurns() between an action and its checks.
 */
#include "platform/AwaitDialog.h"
#include "platform/BackRequestHandler.h"
#include "platform/Location.h"
#include "platform/Router.h"
#include "platform/RouterErrorPage.h"
#include "support/WaitForTask.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Starts a task and keeps its result where a test can look at it once the event loop has run.
template <class T>
std::shared_ptr<std::optional<T>> collect(QCoro::Task<T> task) {
    // Shared by the caller and the running coroutine, so it lives as long as either needs it, even
    // where a test drops the returned pointer. It stays empty until the task ends, which lets a
    // test tell "still waiting" from "ended with a null value".
    auto result = std::make_shared<std::optional<T>>();
    // Task and result are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures would die with this temporary lambda at the end of the statement.
    [](QCoro::Task<T> running, std::shared_ptr<std::optional<T>> into) -> QCoro::Task<> {
        *into = co_await running;
    }(std::move(task), result);
    return result;
}

// A page that remembers what its route gave it.
class ProbePage : public QWidget {
public:
    ProbePage(const RouteMatch& match, QWidget* parent) : QWidget(parent), match(match) {}
    RouteMatch match;
};

// A page that refuses back requests and goes home instead, as guarded screens do.
class GuardedPage : public QWidget, public BackRequestHandler {
public:
    explicit GuardedPage(QWidget* parent) : QWidget(parent) {}
    // True means the request has been dealt with, so the router does not pop the page as well.
    bool handleBackRequest() override {
        Router::of(this)->go(QStringLiteral("/"));
        return true;
    }
};

// A page whose field counts the restyles its tree goes through.
class StyleChangeCounter : public QWidget {
public:
    // The label is created by its member initialiser, before this body runs, so the filter can be
    // installed here.
    explicit StyleChangeCounter(QWidget* parent) : QWidget(parent) { field->installEventFilter(this); }

    QLabel* field = new QLabel(QStringLiteral("Name"), this);
    int restyles = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Counts the event and lets it through; returning true would keep it from the label.
        restyles += event->type() == QEvent::StyleChange ? 1 : 0;
        return false;
    }
};

class RouterTest : public ::testing::Test {
protected:
    // "/:name" takes any other single segment, so tests can use "/orders" or "/settings" without
    // adding a route. "/no/such/page" has three segments, fits none of these and leads to the
    // error page.
    RouteTable table() {
        RouteTable table;
        table.initialLocation = QStringLiteral("/");
        table.routes = {
            {QStringLiteral("/"),
             [this](const RouteMatch& match, QWidget* parent) {
                 ++homeBuilds;
                 return new ProbePage(match, parent);
             }},
            {QStringLiteral("/guarded"),
             [](const RouteMatch&, QWidget* parent) { return new GuardedPage(parent); }},
            {QStringLiteral("/customers/:customerId/profiles/:profileId/orders"),
             [](const RouteMatch& match, QWidget* parent) { return new ProbePage(match, parent); }},
            {QStringLiteral("/styled"),
             [](const RouteMatch&, QWidget* parent) { return new StyleChangeCounter(parent); }},
            {QStringLiteral("/:name"),
             [](const RouteMatch& match, QWidget* parent) { return new ProbePage(match, parent); }},
        };
        // Looks up the redirect member when called, so a test can set it after the router has been
        // built. While it is empty, nullopt leaves the location as it is.
        table.redirect = [this](const QString& location) {
            return redirect ? redirect(location) : std::nullopt;
        };
        return table;
    }

    // Null when the current page is of another type, such as the error page or the guarded page.
    ProbePage* probe() const { return dynamic_cast<ProbePage*>(router->currentPage()); }

    void TearDown() override {
        // The router goes while the members its table refers to still exist; the event turns then
        // let posted work finish before the fixture is destroyed.
        router = nullptr;
        runEventTurns();
    }

    int homeBuilds = 0;
    Redirect redirect;
    // Must stay the last member: table() captures this, and building the first page already raises
    // homeBuilds to 1, so the members above have to be initialised before it.
    std::unique_ptr<Router> router = std::make_unique<Router>(table());
};

TEST_F(RouterTest, GoKeepsTheBottomPageWithTheTargetLocationAndRemovesThePagesAbove) {
    router->show();
    // QPointer turns null when its widget is deleted, which is how the checks below tell a removed
    // page from a hidden one.
    QPointer<QWidget> home = router->currentPage();
    collect(router->push(QStringLiteral("/orders")));
    QPointer<QWidget> orders = router->currentPage();
    QPointer<QWidget> editor = new QWidget;
    const auto editorResult = collect(router->pushPage(editor));
    EXPECT_EQ(router->pageCount(), 3);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(home->isVisible());

    router->go(QStringLiteral("/"));
    // The pages taken off the stack are checked for deletion only after the event loop has had its
    // turn.
    runEventTurns();

    EXPECT_EQ(router->currentPage(), home.data());
    // Still 1: the bottom page already showed "/", so it was kept rather than built again.
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(router->pageCount(), 1);
    EXPECT_TRUE(home->isVisible());
    EXPECT_TRUE(orders.isNull());
    EXPECT_TRUE(editor.isNull());
    ASSERT_TRUE(editorResult->has_value());
    // The outer optional says that the push has ended, the inner QVariant that it ended without a
    // result.
    EXPECT_TRUE(editorResult->value().isNull());

    // No page on the stack has this location, so the bottom page itself is replaced.
    router->go(QStringLiteral("/settings"));
    runEventTurns();
    EXPECT_TRUE(home.isNull());
    EXPECT_EQ(router->currentLocation(), "/settings");
    EXPECT_EQ(router->pageCount(), 1);
}

TEST_F(RouterTest, QueryValuesArePercentEncodedAndComeBackExactly) {
    struct Case {
        QString value;
        QString encoded;
    };
    // A space becomes %20 and a real plus %2B, so the two cannot be confused: "50% + tax" gives
    // "50%25%20%2B%20tax". A letter outside ASCII is encoded as its UTF-8 bytes, so "Ñ" gives
    // %C3%91.
    const Case cases[] = {
        {QStringLiteral("Voro Vededa"), QStringLiteral("Voro%20Vededa")},
        {QStringLiteral("A&B #1"), QStringLiteral("A%26B%20%231")},
        {QStringLiteral("50% + tax"), QStringLiteral("50%25%20%2B%20tax")},
        {QStringLiteral("a=b"), QStringLiteral("a%3Db")},
        {QStringLiteral("Ñasi lemak"), QStringLiteral("%C3%91asi%20lemak")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const QString location = Location::build(QStringLiteral("/customers/12/profiles/7/orders"),
                                                 {{QStringLiteral("customerName"), c.value},
                                                  {QStringLiteral("profileLabel"), QStringLiteral("Baju")}});
        EXPECT_EQ(location,
                  "/customers/12/profiles/7/orders?customerName=" + c.encoded + "&profileLabel=Baju");

        collect(router->push(location));
        ASSERT_NE(probe(), nullptr);
        EXPECT_EQ(probe()->match.queryParam(QStringLiteral("customerName")), c.value);
        EXPECT_EQ(probe()->match.queryParam(QStringLiteral("profileLabel")), QStringLiteral("Baju"));
    }
}

TEST_F(RouterTest, AHandWrittenPlusStaysAPlusAndAMissingParameterIsAbsent) {
    router->go(QStringLiteral("/customers/3/profiles/7/orders?customerName=Ali+Baba"));
    EXPECT_EQ(probe()->match.queryParam(QStringLiteral("customerName")), QStringLiteral("Ali+Baba"));
    EXPECT_FALSE(probe()->match.queryParam(QStringLiteral("profileLabel")).has_value());
}

TEST_F(RouterTest, PathIdsThatAreNotDecimalWholeNumbersReadAsZero) {
    struct Case {
        QString segment;
        qint64 id;
    };
    // A number must fill the whole segment, so "12abc" does not read as 12. The last case has
    // twenty digits, more than a qint64 holds, and gives 0 rather than the largest value.
    const Case cases[] = {{"12", 12}, {"abc", 0}, {"12abc", 0}, {"0x1F", 0}, {"99999999999999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment.toStdString());
        router->go("/customers/" + c.segment + "/profiles/7/orders");
        ASSERT_NE(probe(), nullptr);
        EXPECT_EQ(probe()->match.intParam(QStringLiteral("customerId")), c.id);
        // A bad customer id leaves the other id in the same path readable.
        EXPECT_EQ(probe()->match.intParam(QStringLiteral("profileId")), 7);
    }
}

TEST_F(RouterTest, RedirectsRunOnGoAndPushUpToFiveTimesThenShowTheLoopError) {
    // "/hopN" redirects to "/hop(N-1)" until "/hop0", which stays.
    redirect = [](const QString& location) -> std::optional<QString> {
        if (location == "/old") {
            return QStringLiteral("/new");
        }
        // mid(4) cuts off "/hop", so "/hop3" gives 3 and redirects to "/hop2". "/hop0" and other
        // locations give 0, which ends the chain.
        const int hops = location.startsWith("/hop") ? location.mid(4).toInt() : 0;
        return hops > 0 ? std::optional(QStringLiteral("/hop%1").arg(hops - 1)) : std::nullopt;
    };

    router->go(QStringLiteral("/old"));
    EXPECT_EQ(router->currentLocation(), "/new");
    collect(router->push(QStringLiteral("/old")));
    EXPECT_EQ(router->currentLocation(), "/new");
    EXPECT_EQ(router->pageCount(), 2);

    // Five redirects, 5 to 4 to 3 to 2 to 1 to 0, are still followed. "/hop6" below needs a sixth
    // and gets the error page instead.
    router->go(QStringLiteral("/hop5"));
    EXPECT_EQ(router->currentLocation(), "/hop0");
    EXPECT_NE(probe(), nullptr);

    router->go(QStringLiteral("/hop6"));
    auto* message = router->currentPage()->findChild<QLabel*>(QStringLiteral("routerErrorMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("Redirect loop")));
}

TEST_F(RouterTest, AnUnknownLocationShowsTheErrorPageWhoseButtonGoesHome) {
    router->show();
    router->go(QStringLiteral("/no/such/page"));
    auto* button = router->currentPage()->findChild<QPushButton*>(QStringLiteral("routerErrorHomeButton"));
    ASSERT_NE(button, nullptr);
    // The error page keeps the location that was asked for.
    EXPECT_EQ(router->currentLocation(), "/no/such/page");

    QTest::mouseClick(button, Qt::LeftButton);
    runEventTurns();

    EXPECT_EQ(router->currentLocation(), "/");
    EXPECT_NE(probe(), nullptr);
}

TEST_F(RouterTest, ResetWaitsForTheNextTurnAndMergesRequestsIntoOneRebuild) {
    QPointer<QWidget> home = router->currentPage();
    collect(router->push(QStringLiteral("/orders")));
    auto* dialog = new QDialog(router->currentPage());
    const auto dialogResult = collect(router->openOverlay(dialog));

    // Three requests in one turn change nothing yet: both pages stay and homeBuilds remains 1.
    // After the loop has run it is 2, not 4.
    router->reset();
    router->reset();
    router->reset();
    EXPECT_EQ(router->pageCount(), 2);
    EXPECT_EQ(homeBuilds, 1);

    runEventTurns();
    EXPECT_EQ(homeBuilds, 2);
    // Unlike go("/"), which keeps a bottom page already at that location, a reset builds the page
    // anew.
    EXPECT_TRUE(home.isNull());
    EXPECT_EQ(router->pageCount(), 1);
    EXPECT_EQ(router->currentLocation(), "/");
    // The dialog belonged to a page that the reset removed, and its waiting task ends as if it had
    // been rejected.
    EXPECT_EQ(*dialogResult, QDialog::Rejected);
}

TEST_F(RouterTest, ANewRouteTableShowsItsInitialLocationAfterTheReset) {
    RouteTable replaced = table();
    replaced.initialLocation = QStringLiteral("/startup");
    // Replacing the table asks for a reset by itself, so the old page stays until the next turn.
    // "/startup" is then matched by "/:name".
    router->setRouteTable(std::move(replaced));
    EXPECT_EQ(router->currentLocation(), "/");
    runEventTurns();
    EXPECT_EQ(router->currentLocation(), "/startup");
}

TEST_F(RouterTest, ABackRequestClosesTheOverlayFirstThenAsksThePage) {
    router->go(QStringLiteral("/guarded"));
    auto* dialog = new QDialog(router->currentPage());
    const auto dialogResult = collect(router->openOverlay(dialog));

    // The overlay uses up this request. Had the page been asked too, it would have gone to "/",
    // and the location check below would fail.
    EXPECT_TRUE(router->handleBackRequest());
    runEventTurns();
    EXPECT_EQ(*dialogResult, QDialog::Rejected);
    EXPECT_EQ(router->currentLocation(), "/guarded");

    // The guarded page refuses to be popped and goes home instead.
    EXPECT_TRUE(router->handleBackRequest());
    EXPECT_EQ(router->currentLocation(), "/");

    // A page without a say is popped when another lies below it; the last one stays.
    collect(router->push(QStringLiteral("/orders")));
    EXPECT_TRUE(router->handleBackRequest());
    EXPECT_EQ(router->currentLocation(), "/");
    // False tells the caller that there was nothing left to close.
    EXPECT_FALSE(router->handleBackRequest());
    EXPECT_EQ(router->pageCount(), 1);
}

TEST_F(RouterTest, PushedPagesGiveTheirResultWhenPoppedOrNullWhenTheyDeleteThemselves) {
    // Created after the router has shown "/", so that first location is not among the signals
    // counted at the end.
    QSignalSpy locations(router.get(), &Router::locationChanged);
    auto* editor = new QWidget;
    const auto saved = collect(router->pushPage(editor));
    Router::of(editor)->pop(QStringLiteral("saved"));
    runEventTurns();
    EXPECT_EQ(*saved, QVariant(QStringLiteral("saved")));

    const auto routed = collect(router->push(QStringLiteral("/feedback"), 42));
    EXPECT_EQ(probe()->match.extra(), QVariant(42));
    auto* closing = new QWidget;
    const auto closed = collect(router->pushPage(closing));
    // The page goes without a pop. The router must take it off the stack and end its push with
    // null, while the routed page below stays and its own push goes on waiting.
    delete closing;
    runEventTurns();
    ASSERT_TRUE(closed->has_value());
    EXPECT_TRUE(closed->value().isNull());
    EXPECT_EQ(router->pageCount(), 2);
    EXPECT_FALSE(routed->has_value());

    router->pop(true);
    runEventTurns();
    EXPECT_EQ(*routed, QVariant(true));
    EXPECT_EQ(locations.size(), 2);  // "/feedback", then "/" again; the unrouted pages change nothing
}

TEST_F(RouterTest, GoClosesOpenOverlays) {
    auto* dialog = new QDialog(router->currentPage());
    const auto result = collect(router->openOverlay(dialog));
    // No event turn is needed first: openOverlay() has shown the dialog by the time collect()
    // returns.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());

    router->go(QStringLiteral("/settings"));
    runEventTurns();

    ASSERT_TRUE(result->has_value());
    EXPECT_EQ(result->value(), QDialog::Rejected);
}

TEST_F(RouterTest, DialogsFindTheRouterOfTheirPage) {
    auto* dialog = new QDialog(router->currentPage());
    // The dialog is a window of its own, so the router is found through its parents, not its
    // window. The stray widget has no parent and gets null.
    EXPECT_EQ(Router::of(dialog), router.get());
    QWidget stray;
    EXPECT_EQ(Router::of(&stray), nullptr);
}

TEST_F(RouterTest, PagesBuiltInTheRouterJoinTheStackWithoutARestyleOfTheirTree) {
    const QString appStyle = qApp->styleSheet();
    // With an application style sheet in force, moving a widget to a new parent can restyle its
    // whole tree, and that is what the counters would record.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
    router->show();

    collect(router->push(QStringLiteral("/styled")));
    auto* routed = dynamic_cast<StyleChangeCounter*>(router->currentPage());
    ASSERT_NE(routed, nullptr);
    // Created with the router as parent, as the table's pages are, so joining the stack need not
    // move it in from outside.
    auto* pushed = new StyleChangeCounter(router.get());
    collect(router->pushPage(pushed));
    runEventTurns();

    EXPECT_EQ(routed->restyles, 0);
    EXPECT_EQ(pushed->restyles, 0);
    EXPECT_TRUE(pushed->field->isVisible());
    // The style sheet belongs to the whole application, so it is put back for the tests that
    // follow.
    qApp->setStyleSheet(appStyle);
}

TEST(AwaitDialogTest, EndsWhenTheDialogDeletesItselfOnClose) {
    QPointer<QDialog> dialog = new QDialog;
    // Closing also deletes the dialog, so the awaiting task must get its result without relying on
    // the dialog still being there.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    const auto result = collect(awaitDialog(dialog));
    dialog->accept();
    runEventTurns();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(*result, QDialog::Accepted);
}

}  // namespace
