#pragma once

#include <QObject>

// Escape belongs to the topmost thing: while a popup list is open (a drop-down, a completer, a menu)
// it closes that popup and no shortcut sees it, so the page or dialog below keeps what was typed.
// Installed once on the application.
class PopupEscapeGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
