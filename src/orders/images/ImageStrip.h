#pragma once

#include <QListView>

class ImageStripDelegate;

// A row of picture tiles that scrolls sideways. A vertical wheel passes on to the page around it; a
// click on a tile (away from its close button) or Enter on the current one opens it.
class ImageStrip : public QListView {
    Q_OBJECT
public:
    ImageStrip(ImageStripDelegate* delegate, QWidget* parent);

signals:
    void tileOpened(int row);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
