#pragma once

#include "ui/navigation/BottomDockTab.h"

#include <QWidget>

#include <optional>

class BottomDock;
class QAbstractButton;
class ProviderScope;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The frame of a screen: an app bar (menu or back button, title, actions), the body, and for the main
// list screens the floating bottom dock over the body's lower edge, or for others a floating button at
// the lower right corner. A control of the body that takes the keyboard's focus under the dock is
// scrolled up above it.
class ScreenScaffold : public QWidget {
    Q_OBJECT
public:
    // back and close both send a back request, which the page may take; they differ in their icon.
    enum class Leading { none, drawer, back, close };

    ScreenScaffold(ProviderScope& scope, Leading leading, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setBody(QWidget* body);
    void addAction(QWidget* action);
    void setDock(BottomDockTab tab);
    // The page's add button, at the lower right corner in a strip the body leaves free, so that it
    // never covers a row of the body, however far that is scrolled.
    void setFloatingButton(QAbstractButton* button);

    QWidget* body() const { return body_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDock();
    void placeFloatingButton();
    void keepAboveDock(QWidget* focused);

    ProviderScope& scope_;
    QLabel* title_;
    QHBoxLayout* actions_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
    BottomDock* dock_ = nullptr;
    QAbstractButton* floatingButton_ = nullptr;
};
