#pragma once

#include <QAbstractButton>

// One tab of the bottom dock: an icon above a label, in the primary colour when selected.
class BottomDockButton : public QAbstractButton {
    Q_OBJECT
public:
    BottomDockButton(QString iconName, const QString& label, bool selected, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconName_;
    bool selected_;
};
