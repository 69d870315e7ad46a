#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;

// The floor of the order editor: an order's items read with the sqlite3 calls alone into a plain form
// of the same fields per row (type and profile drop-downs, description, quantity, unit price and the
// read-only line total), and a save that writes them back in one transaction and closes the form.
class PlainOrderForm : public QWidget {
public:
    PlainOrderForm(QString path, std::int64_t orderId);

    // Writes the order's items and total as the form holds them, then closes and deletes the form.
    void save();
    int rowCount() const { return int(rows_.size()); }

private:
    struct Row {
        QComboBox* type;
        QLineEdit* description;
        QLineEdit* quantity;
        QLineEdit* unitPrice;
        QLineEdit* lineTotal;
        QComboBox* profile;
    };

    QString path_;
    std::int64_t orderId_;
    std::vector<Row> rows_;
};
