#pragma once

#include "platform/BackRequestHandler.h"

#include <QWidget>

#include <utility>

// Every routed screen but "/" and "/startup" sits in one: a back request never pops it but goes to
// the home dashboard, also when it was pushed over another page.
class GuardedPage : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    explicit GuardedPage(QWidget* parent);

    // The screen, built with this page as its parent.
    void hold(QWidget* screen);
    bool handleBackRequest() override;
};

// The route builders' wrapper: the screen is built inside its guard, the arguments first and the
// guard as its parent, so it never moves once built.
template <class Screen, class... Args>
QWidget* guardedPage(QWidget* parent, Args&&... args) {
    auto* page = new GuardedPage(parent);
    page->hold(new Screen(std::forward<Args>(args)..., page));
    return page;
}
