#pragma once

#include <QFont>
#include <QWidget>

#include <optional>

class QLabel;

// A label taking the rest of the row, then its value; the value in the given font when one is given.
class LabelValueRow : public QWidget {
    Q_OBJECT
public:
    LabelValueRow(const QString& label, QWidget* parent, std::optional<QFont> valueFont = std::nullopt);

    void setValue(const QString& value);
    QString value() const;

private:
    QLabel* value_;
};
