#pragma once

#include <QWidget>

class ProviderScope;

// "/settings": every setting of the program on one scrolling page of cards. It keeps no state of
// its own; the cards follow the providers.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    SettingsScreen(ProviderScope& scope, QWidget* parent);
};
