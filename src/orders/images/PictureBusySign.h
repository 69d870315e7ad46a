#pragma once

#include <QWidget>

// The editor's busy sign over the picture: a turning arc on a round patch of the surface colour, so
// it reads on any picture, light or dark.
class PictureBusySign : public QWidget {
    Q_OBJECT
public:
    explicit PictureBusySign(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
