#pragma once

#include <QAbstractButton>
#include <QIcon>

// One tab of the bottom dock: an icon above a label, in the primary colour when selected.
class BottomDockButton : public QAbstractButton {
    Q_OBJECT
public:
    BottomDockButton(const QString& iconName, const QString& label, bool selected, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected_;
    // The dock is rebuilt with its page when the theme changes, so the glyph is drawn once.
    QIcon icon_;
};
