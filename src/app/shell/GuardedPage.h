#pragma once

#include "platform/BackRequestHandler.h"

#include <QWidget>

// Every routed screen but "/" and "/startup" sits in one: a back request never pops it but goes to
// the home dashboard, also when it was pushed over another page.
class GuardedPage : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    explicit GuardedPage(QWidget* screen);

    bool handleBackRequest() override;
};

// The route builders' wrapper.
QWidget* guardedPage(QWidget* screen);
