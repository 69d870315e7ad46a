/*
 * Loads one order's items into a grid of editable widgets, with no connection held while the user
 * edits. Each row's widgets are kept in rows_, which save() reads back to replace the order's
 * stored items and totals through a second connection. The order's id ties the two halves
 * together, and the form disposes of itself after saving.
 */
#include "support/PlainOrderForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {

QString textAt(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql, std::int64_t id) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, id);
    return statement;
}

}  // namespace

PlainOrderForm::PlainOrderForm(QString path, std::int64_t orderId) : path_(std::move(path)), orderId_(orderId) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The customer's profiles are read before the items because each item row fills its own
    // drop-down from this list.
    std::vector<std::pair<std::int64_t, QString>> profiles;
    sqlite3_stmt* statement = prepare(
        db, "SELECT id, label FROM measurement_profiles WHERE customer_id = (SELECT customer_id FROM orders WHERE id = ?)",
        orderId_);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        profiles.emplace_back(sqlite3_column_int64(statement, 0), textAt(statement, 1));
    }
    sqlite3_finalize(statement);

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    const char* headings[] = {"Type", "Description", "Qty", "Unit Price (RM)", "Item Total (RM)", "Measurement Profile"};
    for (int column = 0; column < 6; ++column) {
        grid->addWidget(new QLabel(QString::fromLatin1(headings[column])), 0, column);
    }
    statement = prepare(db,
                        "SELECT item_type, description, quantity, unit_price, line_total, profile_id FROM order_items "
                        "WHERE order_id = ? ORDER BY id",
                        orderId_);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // The widgets start without a parent; adding them to the grid makes them children of
        // `rows`, which the scroll area takes over. The pointers kept in rows_ therefore last as
        // long as the form does.
        Row row{new QComboBox, new QLineEdit(textAt(statement, 1)), new QLineEdit(textAt(statement, 2)),
                new QLineEdit(textAt(statement, 3)), new QLineEdit(textAt(statement, 4)), new QComboBox};
        row.type->addItem(QStringLiteral("Garment"), QStringLiteral("garment"));
        row.type->addItem(QStringLiteral("Product"), QStringLiteral("product"));
        row.type->setCurrentIndex(row.type->findData(textAt(statement, 0)));
        row.lineTotal->setReadOnly(true);
        row.profile->addItem(QStringLiteral("No measurement profile selected"));
        for (const auto& [id, label] : profiles) {
            row.profile->addItem(label, qint64(id));
        }
        // A NULL profile_id reads as 0, which findData doesn't find, and max turns its -1 into
        // index 0, the "no profile" entry. With profiles 4 and 9, an item holding 9 selects index
        // 2.
        row.profile->setCurrentIndex(std::max(0, row.profile->findData(qint64(sqlite3_column_int64(statement, 5)))));
        // Grid row 0 holds the headings, so the first item goes on row 1.
        const int line = int(rows_.size()) + 1;
        grid->addWidget(row.type, line, 0);
        grid->addWidget(row.description, line, 1);
        grid->addWidget(row.quantity, line, 2);
        grid->addWidget(row.unitPrice, line, 3);
        grid->addWidget(row.lineTotal, line, 4);
        grid->addWidget(row.profile, line, 5);
        rows_.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("plainSave"));
    connect(save, &QPushButton::clicked, this, &PlainOrderForm::save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(save);
    resize(1200, 800);
}

// Replaces the items instead of updating them: the old rows are deleted and one is inserted per
// form row, inside a transaction that also covers the order's totals.
void PlainOrderForm::save() {
    sqlite3* db = nullptr;
    sqlite3_open(path_.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = prepare(db, "DELETE FROM order_items WHERE order_id = ?", orderId_);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db,
                       "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, line_total, "
                       "profile_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &statement, nullptr);
    double total = 0;
    double quantity = 0;
    for (const Row& row : rows_) {
        const double count = row.quantity->text().toDouble();
        const double price = row.unitPrice->text().toDouble();
        // Worked out from the fields, not from the line total shown: rows of 2 at 30 and 1 at 20
        // give a total of 80 and a quantity of 3.
        total += count * price;
        quantity += count;
        sqlite3_bind_int64(statement, 1, orderId_);
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the UTF-8 bytes are
        // a temporary gone at the end of this line.
        sqlite3_bind_text(statement, 2, row.type->currentData().toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, row.description->text().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(statement, 4, count);
        sqlite3_bind_double(statement, 5, price);
        sqlite3_bind_double(statement, 6, count * price);
        const QVariant profile = row.profile->currentData();
        // The "no profile" entry was added without data, so its variant is invalid and is stored
        // as NULL, the value the constructor maps back to that entry.
        if (profile.isValid()) {
            sqlite3_bind_int64(statement, 7, profile.toLongLong());
        } else {
            sqlite3_bind_null(statement, 7);
        }
        sqlite3_step(statement);
        // A stepped statement must be reset before it can be bound again. Reset keeps the old
        // bindings, which is why the profile is bound to NULL explicitly above.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "UPDATE orders SET total_price = ?, quantity = ? WHERE id = ?", -1, &statement, nullptr);
    sqlite3_bind_double(statement, 1, total);
    sqlite3_bind_double(statement, 2, quantity);
    sqlite3_bind_int64(statement, 3, orderId_);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    hide();
    // Deletion waits for the event loop because save() can be running from the click of a button
    // that is the form's own child. The form must therefore be made with new.
    deleteLater();
}
