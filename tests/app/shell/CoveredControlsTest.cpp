/*
 * Opens pages in a window of a given size and checks that what floats over them, such as an add
 * button, the dock or a message, does not lie on top of other buttons. The set-up starts the app,
 * sizes the window and fills the database, so that the pages are long enough to scroll. A test
 * then opens a page, takes the rectangle of the floating widget and asks buttonsUnder() for the
 * buttons beneath it, at one scroll position or at many; an empty list is the passing result. The
 * whole suite runs once for each window size.
 */
#include "data/AppDatabase.h"
#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrdersTable.h"
#include "platform/Location.h"
#include "platform/Router.h"
#include "support/CoveredButtons.h"
#include "support/TestApp.h"
#include "support/WaitForTask.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/widgets/SnackbarHost.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// The shop's window in the two sizes a desktop gives it most, with a customer who has enough orders
// and quotations that every page scrolls.
class CoveredControlsTest : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        // Malay is set before start(), so that the later switch to English is a real change of
        // language.
        app.preferences().store().setString(QStringLiteral("app_locale_code"), QStringLiteral("ms"));
        app.start();
        app.window().resize(GetParam());
        AppDatabase& db = app.scope().read(databaseProvider);
        CustomersCompanion customer;
        customer.fullName = QStringLiteral("Aminah");
        customer.phone = QStringLiteral("60123456789");
        // The id is needed by the profile, the orders and the quotations below, so the customer
        // has to be inserted first.
        customerId = app.scope().read(customersRepositoryProvider).insertCustomer(customer);
        MeasurementProfilesCompanion profile;
        profile.customerId = customerId;
        profile.label = QStringLiteral("Default");
        profile.gender = QStringLiteral("female");
        const std::int64_t profileId = db.insert(profile);
        for (int day = 0; day < 12; ++day) {
            OrdersCompanion order;
            order.customerId = customerId;
            order.profileId = profileId;
            order.garmentType = QStringLiteral("Baju Kurung");
            // Due dates run from two days ago (day 0) to nine days ahead (day 11), so the list
            // holds overdue as well as coming orders.
            order.dueDate = QDateTime::currentDateTime().addDays(day - 2);
            order.status = QStringLiteral("new");
            order.balance = 100;
            db.insert(order);
        }
        for (const char* number : {"QTN-1", "QTN-2", "QTN-3"}) {
            app.scope().read(quotationsRepositoryProvider)
                .insertQuotation(quotationInsertCompanion(customerId, QString::fromLatin1(number), QStringLiteral("/q.pdf"),
                                                          QDateTime::currentDateTime(), 150.0,
                                                          Value<std::optional<QString>>::absent()));
        }
    }

    // Returns false if the location is not reached. On success it also lets pending work finish,
    // since rectangles measured before the page has settled would be wrong.
    bool open(const QString& location) {
        app.router().go(location);
        if (!app.waitForLocation(location)) {
            return false;
        }
        runUntilIdle();
        return true;
    }

    // Gives null when the page has no scaffold or when its body is not a scroll area, so callers
    // check the result before they use it.
    QAbstractScrollArea* pageScroll() {
        auto* scaffold = app.router().currentPage()->findChild<ScreenScaffold*>();
        return scaffold ? qobject_cast<QAbstractScrollArea*>(scaffold->body()) : nullptr;
    }

    // Runs check at every place the page can be scrolled to, the start and the end included.
    void atEveryScrollPosition(const std::function<void()>& check) {
        QAbstractScrollArea* scroll = pageScroll();
        // An ASSERT leaves only this helper, not the test that called it: the test is marked as
        // failed but runs on.
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the page should scroll";
        // Moves in steps of 24 and clamps the last one, so the end is always visited: with a
        // maximum of 60 the positions are 0, 24, 48 and 60. The loop ends inside its body because
        // the check still has to run at the maximum.
        for (int position = 0;; position = std::min(position + 24, bar->maximum())) {
            SCOPED_TRACE(testing::Message() << "scrolled to " << position << " of " << bar->maximum());
            bar->setValue(position);
            check();
            if (position == bar->maximum()) {
                break;
            }
        }
    }

    // Takes the first visible widget of that name, since a page on its way out may still hold a
    // hidden one with the same name.
    QWidget* shown(const QString& objectName) {
        for (QWidget* widget : app.window().findChildren<QWidget*>(objectName)) {
            if (widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    TestApp app;
    std::int64_t customerId = 0;
};

TEST_P(CoveredControlsTest, TheCustomersAddButtonCoversNoOrderTileNorQuotationRowWhereverThePageIsScrolled) {
    ASSERT_TRUE(open(Location::build(QStringLiteral("/customers/%1/profiles").arg(customerId),
                                     {{QStringLiteral("name"), QStringLiteral("Aminah")}})));
    QWidget* add = shown(QStringLiteral("customerDetailAdd"));
    ASSERT_NE(add, nullptr);
    atEveryScrollPosition([&] {
        // Measured again at each position, so the check also holds if the button moves while the
        // page scrolls.
        const QRect area = shownArea(add);
        EXPECT_EQ(buttonsUnder(&app.window(), area, area), QStringList());
    });
}

// The dock's bar floats over the page's end, which rows pass under as it scrolls; its add button sits
// beside the bar, and at the end of the list every card is clear of both.
TEST_P(CoveredControlsTest, AtTheEndOfTheOrdersListNoCardLiesUnderTheDock) {
    ASSERT_TRUE(open(QStringLiteral("/orders")));
    QWidget* dock = shown(QStringLiteral("bottomDock"));
    ASSERT_NE(dock, nullptr);
    QAbstractScrollArea* scroll = pageScroll();
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // The bar and the button are measured apart, so a card counts as covered only where one of the
    // two really lies, not in a gap between them.
    const QRect bar = shownArea(dock->findChild<QWidget*>(QStringLiteral("dockBar")));
    const QRect add = shownArea(dock->findChild<QWidget*>(QStringLiteral("dockAdd")));
    EXPECT_EQ(buttonsUnder(&app.window(), bar, bar), QStringList());
    EXPECT_EQ(buttonsUnder(&app.window(), add, add), QStringList());
}

// A message shown before the language changes stays while every page is built anew; it covers neither
// the new page's dock nor a card of the orders list.
TEST_P(CoveredControlsTest, AMessageCoversNoButtonOfTheDockAfterALanguageChangeNorOfTheOrdersList) {
    ASSERT_TRUE(open(QStringLiteral("/")));
    SnackbarHost* snackbars = SnackbarHost::of(&app.window());
    snackbars->show(QStringLiteral("The language choice was saved."), 60000);
    app.scope().read(localeProvider).setLocaleCode(QStringLiteral("en"));
    // The pages are rebuilt after the change of language, so the dock is looked up only once that
    // work is done.
    runUntilIdle();
    ASSERT_NE(shown(QStringLiteral("dockDashboard")), nullptr);
    EXPECT_EQ(buttonsUnder(&app.window(), snackbars->geometry()), QStringList());

    ASSERT_TRUE(open(QStringLiteral("/orders")));
    // The message's geometry is read inside the check, so a message that shifts during scrolling
    // is tested where it then stands.
    atEveryScrollPosition([&] { EXPECT_EQ(buttonsUnder(&app.window(), snackbars->geometry()), QStringList()); });
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CoveredControlsTest, ::testing::Values(QSize(900, 600), QSize(1400, 900)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // Names the runs 900x600 and 1400x900. googletest allows only
                             // letters, digits and underscores in such names, and they have to
                             // differ from one another.
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

}  // namespace
