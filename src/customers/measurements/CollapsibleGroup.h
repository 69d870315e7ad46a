#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

// A titled group whose content opens and closes with a tap on the title.
class CollapsibleGroup : public QWidget {
    Q_OBJECT
public:
    CollapsibleGroup(const QString& title, bool expanded, QWidget* parent);

    void addWidget(QWidget* widget);
    // Shown under the title whether the group is open or closed.
    void addHeaderWidget(QWidget* widget);
    // Puts the title and then the fields of the content next in the keyboard's order after previous;
    // returns the last of them.
    QWidget* placeInTabOrderAfter(QWidget* previous);

signals:
    void expandedChanged(bool expanded);

private:
    QToolButton* header_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
};
