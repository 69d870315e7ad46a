#pragma once

#include <QString>

class QWidget;

// The account the drawer's header names; either text may be empty.
struct DrawerAccount {
    QString name;
    QString email;
};

// Implemented by the application window, which knows whose account is linked: the drawer opened
// below it asks it for the header's name and e-mail.
class DrawerAccountHost {
public:
    virtual ~DrawerAccountHost() = default;
    virtual DrawerAccount drawerAccount() const = 0;

    // The nearest host among the widget and its parents (through dialogs too); nullptr when none.
    static const DrawerAccountHost* of(const QWidget* widget);
};
