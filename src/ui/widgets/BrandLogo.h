#pragma once

#include <QWidget>

// The full-text logo: white on the dark theme, black otherwise, scaled to fit and centred.
class BrandLogo : public QWidget {
    Q_OBJECT
public:
    explicit BrandLogo(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
