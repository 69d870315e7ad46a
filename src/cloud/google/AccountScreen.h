#pragma once

#include <QWidget>

class ProviderScope;

// "/account": what belongs to the user's account, one card under another.
class AccountScreen : public QWidget {
    Q_OBJECT
public:
    AccountScreen(ProviderScope& scope, QWidget* parent);
};
