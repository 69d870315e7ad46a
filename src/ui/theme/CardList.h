#pragma once

#include <QScrollArea>

class QBoxLayout;
class QVBoxLayout;

// The body of the information screens: cards and rows in a column that scrolls, kept at the top.
class CardList : public QScrollArea {
    Q_OBJECT
public:
    explicit CardList(QWidget* parent = nullptr);

    // The widget the entries live in (their parent).
    QWidget* content() const { return widget(); }
    void add(QWidget* entry);
    void add(QBoxLayout* row);

private:
    QVBoxLayout* column_;
};
