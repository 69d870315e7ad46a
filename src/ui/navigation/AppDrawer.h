#pragma once

#include <QDialog>

class ProviderScope;

// The side menu of the main screens: the account header, the links to every top-level screen and
// the dark-mode switch. A dialog so that back requests and navigation close it like any overlay.
class AppDrawer : public QDialog {
    Q_OBJECT
public:
    AppDrawer(ProviderScope& scope, QWidget* parent);

    // Opens the drawer over the host's window.
    static void open(ProviderScope& scope, QWidget* host);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void goTo(const QString& location);
};
