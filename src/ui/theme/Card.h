#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A rounded card of the information screens: its parts stacked in a column, a heading first.
class Card : public QFrame {
    Q_OBJECT
public:
    enum class Look { plain, error };

    explicit Card(QWidget* parent, Look look = Look::plain);

    QLabel* addHeading(const QString& text);
    // A paragraph that wraps; selectable, so addresses and error texts can be copied.
    QLabel* addText(const QString& text);
    void addWidget(QWidget* widget, Qt::Alignment alignment = {});
    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
};
