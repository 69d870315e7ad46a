#pragma once

#include <QWidget>

class QAbstractItemModel;
class QComboBox;

// A drop-down over a shared list of choices that becomes a real QComboBox only when the user reaches
// it (a click, or the keyboard focus); until then it paints itself with the look of a polished combo
// box shared by many. So a form of many rows opens without building and styling a combo box each.
// The wheel passes over it to the page, as over any value field without focus.
class LazyComboBox : public QWidget {
    Q_OBJECT
public:
    // choices and look outlive the field; look is never shown.
    LazyComboBox(QAbstractItemModel* choices, const QComboBox* look, QWidget* parent);

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QVariant currentData() const;
    QString currentText() const;
    // The combo box itself, made on first use.
    QComboBox* comboBox();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose the entry at index.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QAbstractItemModel* choices_;
    const QComboBox* look_;
    QComboBox* combo_ = nullptr;
    int current_ = -1;
};
