#pragma once

#include "ui/navigation/BottomDockTab.h"

#include <QWidget>

#include <optional>

class BottomDock;
class ProviderScope;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The frame of a screen: an app bar (menu or back button, title, actions), the body, and for the main
// list screens the floating bottom dock over the body's lower edge. A control of the body that takes
// the keyboard's focus under the dock is scrolled up above it.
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

    QWidget* body() const { return body_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeDock();
    void keepAboveDock(QWidget* focused);

    ProviderScope& scope_;
    QLabel* title_;
    QHBoxLayout* actions_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
    BottomDock* dock_ = nullptr;
};
