#pragma once

#include "ui/theme/Card.h"

// The account screen's way into the directory: one row that opens the directory listing screen.
class DirectoryEntryCard : public Card {
    Q_OBJECT
public:
    explicit DirectoryEntryCard(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void open();
};
