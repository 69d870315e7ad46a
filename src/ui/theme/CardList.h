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
    // Room between entries (12 px unless set).
    void setSpacing(int pixels);

private:
    QVBoxLayout* column_;
};
