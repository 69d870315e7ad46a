/*
 * Shared ground for the order editor tests: it opens the editor as the program does, fills and
 * reads its widgets by object name, and looks up what was stored. Opening and closing happen
 * through the event loop, so openEditor, shownEditor and waitClosed poll the router's current
 * page. The database helpers run their SQL directly, past the editor.
 */
#pragma once

#include "customers/CustomerScreensFixture.h"
#include "orders/LazyComboBox.h"
#include "orders/OrderEditorLauncher.h"
#include "orders/OrderItemRow.h"
#include "platform/TaskRunner.h"
#include "ui/widgets/SnackbarHost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// The program on a fresh database with an order editor pushed over the home page.
class OrderEditorFixture : public CustomerScreensFixture {
protected:
    OrderEditorScreen* openEditor(OrderEditorArgs args = {}) {
        // The task is started and not awaited; the editor is picked up from the router instead.
        // Empty arguments open a new order.
        startTask(openOrderEditor(app.scope(), app.router().currentPage(), std::move(args)));
        return shownEditor();
    }

    // The order editor once it is the shown page; null when none comes.
    OrderEditorScreen* shownEditor() {
        OrderEditorScreen* editor = nullptr;
        TestApp::waitUntil([&] {
            editor = qobject_cast<OrderEditorScreen*>(app.router().currentPage());
            return editor && editor->isVisible();
        });
        return editor;
    }

    // The order must exist, as the result is dereferenced without a check.
    Order storedOrder(std::int64_t id) {
        return *db().selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {id});
    }

    // Searches all levels below the parent. Item rows repeat the same names, so pass the row
    // itself to reach a field of that row.
    static QLineEdit* field(QWidget* parent, const char* objectName) {
        return parent->findChild<QLineEdit*>(QString::fromLatin1(objectName));
    }

    static std::vector<OrderItemRow*> rows(QWidget* editor) {
        // Rows added to a shown card are shown on the next turn of the event loop.
        QCoreApplication::processEvents();
        std::vector<OrderItemRow*> shown;
        for (OrderItemRow* row : editor->findChildren<OrderItemRow*>()) {
            // Asks whether the row would show if the editor did, so rows hidden on their own are
            // left out even while the editor is not on screen.
            if (row->isVisibleTo(editor)) {
                shown.push_back(row);
            }
        }
        return shown;
    }

    static void fillRow(OrderItemRow* row, const QString& description, const QString& quantity,
                        const QString& unitPrice) {
        field(row, "itemDescription")->setText(description);
        field(row, "itemQuantity")->setText(quantity);
        field(row, "itemUnitPrice")->setText(unitPrice);
    }

    // The drop-down of that name; a row's own is made when first used, here as by a click.
    static QComboBox* comboBox(QWidget* parent, const char* objectName) {
        if (auto* lazy = parent->findChild<LazyComboBox*>(QString::fromLatin1(objectName))) {
            return lazy->comboBox();
        }
        return parent->findChild<QComboBox*>(QString::fromLatin1(objectName));
    }

    // The value must be among the box's item data: findData gives -1 for an unknown one, and that
    // clears the choice.
    static void choose(QWidget* parent, const char* objectName, const QVariant& stored) {
        QComboBox* box = comboBox(parent, objectName);
        const int index = box->findData(stored);
        box->setCurrentIndex(index);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so it is sent by
        // hand for code that listens to it.
        emit box->activated(index);
    }

    // Returns right after the click; follow it with waitClosed where the test needs the editor
    // gone.
    static void save(QWidget* editor) {
        editor->findChild<QPushButton*>(QStringLiteral("saveOrder"))->click();
    }

    bool waitClosed(const QPointer<OrderEditorScreen>& editor) {
        // The pointer is held by reference and turns null when the editor is deleted, so both
        // deletion and another page on top count as closed.
        return TestApp::waitUntil([&] { return !editor || app.router().currentPage() != editor.data(); });
    }

    QString snackbarText() {
        SnackbarHost* host = SnackbarHost::of(&app.window());
        return host ? host->currentText() : QString();
    }

    // Gives the first column of the first row. A missing row and a stored NULL both come back as
    // nullopt.
    std::optional<QString> text(const QString& sql, std::int64_t id) {
        StatementUse statement = db().connection().use(sql, {id});
        if (!statement->step() || statement->isNull(0)) {
            return std::nullopt;
        }
        return statement->textAt(0);
    }

    // A missing row gives -1, which a stored -1 could not be told from.
    double real(const QString& sql, std::int64_t id) {
        StatementUse statement = db().connection().use(sql, {id});
        return statement->step() ? statement->doubleAt(0) : -1;
    }
};
