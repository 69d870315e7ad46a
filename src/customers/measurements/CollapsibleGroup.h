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

signals:
    void expandedChanged(bool expanded);

private:
    QToolButton* header_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
};
