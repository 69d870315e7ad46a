#pragma once

#include "ui/theme/Card.h"

class GoogleAuthState;
class ProviderScope;
class QLabel;
class QPushButton;

// The Google account's link state with the buttons to link, relink and unlink it. Follows
// googleAuthProvider for as long as it is shown.
class GoogleAccountCard : public Card {
    Q_OBJECT
public:
    GoogleAccountCard(ProviderScope& scope, QWidget* parent);

private:
    void showState(const GoogleAuthState& state);

    QLabel* icon_;
    QLabel* status_;
    QPushButton* link_;
    QPushButton* unlink_;
};
