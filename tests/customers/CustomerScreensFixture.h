/*
 * Runs the app for each test and gives the customer tests a common way to seed rows, move between
 * pages and operate widgets. SetUp starts the app and collects unhandled errors for the tests to
 * examine; TearDown hands error handling back. Most lookups wait, since pages, sheets and menus
 * appear some time after the action that opens them, and report failure by null or false, so
 * callers have to check the result.
 */
#pragma once

#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/RepositoryProviders.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"
#include "platform/Location.h"
#include "platform/UnhandledErrors.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <exception>
#include <vector>

// The whole program in English on a fresh database, with helpers that write rows the way the data
// store does and find the widgets the customer screens show.
class CustomerScreensFixture : public ::testing::Test {
protected:
    // The language is stored before app.start(), so the program comes up in English, the language
    // of most texts the tests expect. A derived SetUp has to call this one before using the app.
    void SetUp() override {
        app.preferences().store().setString(QStringLiteral("app_locale_code"), QStringLiteral("en"));
        app.start();
        previousHandler_ = setUnhandledErrorHandler(
            [this](std::exception_ptr error, UnhandledErrorSource) { unhandledErrors.push_back(error); });
    }
    // The installed handler captures this fixture, which is destroyed after the test, so it must
    // not stay in place.
    void TearDown() override { setUnhandledErrorHandler(previousHandler_); }

    AppDatabase& db() { return app.scope().read(databaseProvider); }

    // Returns the new row's id, which the other helpers take as customerId.
    std::int64_t addCustomer(const QString& name, const QString& phone = QStringLiteral("60123456789"),
                             std::optional<QString> email = std::nullopt,
                             std::optional<QString> address = std::nullopt,
                             std::optional<QString> notes = std::nullopt) {
        CustomersCompanion row;
        row.fullName = name;
        row.phone = phone;
        row.email = std::move(email);
        row.address = std::move(address);
        row.notes = std::move(notes);
        return app.scope().read(customersRepositoryProvider).insertCustomer(row);
    }

    std::int64_t addProfile(std::int64_t customerId, const QString& label,
                            const QString& gender = QStringLiteral("male")) {
        MeasurementProfilesCompanion row;
        row.customerId = customerId;
        row.label = label;
        row.gender = gender;
        return app.scope().read(measurementProfilesRepositoryProvider).insertProfile(row);
    }

    // Fills in neither total, deposit nor postage, and adds no items; a test that needs amounts
    // sets them itself, and addItem adds the items.
    std::int64_t addOrder(std::int64_t customerId, std::int64_t profileId, const QString& garment,
                          const QDateTime& due, const QString& status = QStringLiteral("new"),
                          double balance = 0) {
        OrdersCompanion row;
        row.customerId = customerId;
        row.profileId = profileId;
        row.garmentType = garment;
        row.dueDate = due;
        row.status = status;
        row.balance = balance;
        return db().insert(row);
    }

    // Sets no prices, just the description and quantity.
    std::int64_t addItem(std::int64_t orderId, const QString& description, double quantity = 1) {
        OrderItemsCompanion row;
        row.orderId = orderId;
        row.description = description;
        row.quantity = quantity;
        return db().insert(row);
    }

    // The statement needs exactly one placeholder, for the id. Without a value the result is -1,
    // which no real count can be.
    std::int64_t count(const QString& sql, std::int64_t id) {
        return db().connection().integerQuery(sql, {id}).value_or(-1);
    }

    bool go(const QString& location) {
        app.router().go(location);
        return app.waitForLocation(location);
    }

    // Pushes the customer's detail page, named as the customer list names it.
    bool openDetail(std::int64_t customerId, const QString& name = QStringLiteral("Ali")) {
        // Customer 7 gives /customers/7/profiles with the name as a query value. The same string
        // is pushed and waited for, so the two cannot differ.
        const QString location = Location::build(QStringLiteral("/customers/%1/profiles").arg(customerId),
                                                 {{QStringLiteral("name"), name}});
        app.router().push(location);
        return app.waitForLocation(location);
    }

    template <class W>
    W* waitFor(const QString& objectName) {
        // When time runs out this returns the last widget found, which may still be hidden, and
        // null if there is none of that name. Use shown() where a hidden one must not be returned.
        W* found = nullptr;
        TestApp::waitUntil([&] {
            found = app.find<W>(objectName);
            return found && found->isVisible();
        });
        return found;
    }

    // The shown widget of that name, once there is one; pages below the top one and closed dialogs
    // keep theirs hidden.
    template <class W>
    W* shown(const QString& objectName) {
        W* found = nullptr;
        TestApp::waitUntil(
            [&] {
                // Goes through all widgets of the name instead of taking the first, which could be
                // a hidden one. If several are visible, the last in the list is taken.
                for (W* widget : app.window().findChildren<W*>(objectName)) {
                    if (widget->isVisible()) {
                        found = widget;
                    }
                }
                return found != nullptr;
            },
            10000);
        return found;
    }

    // Clicks the shown button of that name once it is enabled.
    bool click(const QString& objectName) {
        auto* button = shown<QAbstractButton>(objectName);
        // The missing button is tested first, so the wait never touches a null pointer.
        if (!button || !TestApp::waitUntil([&] { return button->isEnabled(); }, 10000)) {
            return false;
        }
        button->click();
        return true;
    }

    // A closed dialog may exist for a while before it is deleted, so hidden counts as gone too.
    bool waitGone(const QString& objectName) {
        return TestApp::waitUntil([&] {
            auto* widget = app.find<QWidget>(objectName);
            return !widget || !widget->isVisible();
        });
    }

    // Presses the entry of the open action sheet.
    bool chooseSheetEntry(const QString& objectName) {
        // False means that the sheet or the entry was missing. True says only that the entry was
        // clicked; its effect may come later and has to be waited for.
        auto* sheet = waitFor<QDialog>(QStringLiteral("actionSheet"));
        auto* entry = sheet ? sheet->findChild<QAbstractButton*>(objectName) : nullptr;
        if (!entry) {
            return false;
        }
        entry->click();
        return true;
    }

    // The context menu that is open, once it shows; null when none comes.
    static QMenu* openContextMenu() {
        QMenu* menu = nullptr;
        TestApp::waitUntil([&] {
            // The cast gives null for a popup that is not a menu, so the wait goes on past an open
            // combo box list, for example.
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        });
        return menu;
    }

    // Chooses the entry of the open context menu with the keyboard, as a user would.
    static bool chooseMenuEntry(const QString& objectName) {
        QMenu* menu = openContextMenu();
        QAction* entry = menu ? menu->findChild<QAction*>(objectName) : nullptr;
        if (!entry) {
            return false;
        }
        // Return triggers the menu's active action, so the entry is made active first.
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    }

    // The desktop's long press: the context menu request.
    static void longPress(QWidget* widget) {
        // sendEvent delivers the event before it returns, so it can live on the stack.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(widget, &event);
    }

    // A missing label gives a text with its name, so a failed comparison shows which one was
    // absent instead of crashing.
    QString labelText(const QString& objectName) {
        auto* label = app.find<QLabel>(objectName);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(objectName);
    }

    TestApp app;
    // Filled by the handler from SetUp, in order of arrival. Tests that expect no error check that
    // it is empty.
    std::vector<std::exception_ptr> unhandledErrors;

private:
    UnhandledErrorHandler previousHandler_;
};
