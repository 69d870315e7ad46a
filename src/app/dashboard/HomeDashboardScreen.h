#pragma once

#include "app/navigation/BackPressExitRule.h"
#include "platform/BackRequestHandler.h"

#include <QWidget>

class ProviderScope;

// The home screen at "/". Its page is never popped: a back request shows the exit hint, and a second
// one within 2 seconds closes the program.
class HomeDashboardScreen : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    HomeDashboardScreen(ProviderScope& scope, QWidget* parent);

    bool handleBackRequest() override;

private:
    BackPressExitRule exitRule_;
};
