#pragma once

#include <QDialog>

class ProviderScope;

// The side menu of the main screens: the account header, the links to every top-level screen and
// the dark-mode switch. A dialog so that back requests and navigation close it like any overlay, and
// a popup, so that a click outside it or Escape closes it and the keyboard returns to the page.
class AppDrawer : public QDialog {
    Q_OBJECT
public:
    AppDrawer(ProviderScope& scope, QWidget* parent);

    // Opens the drawer over the host's window; once it closes, the widget that had the keyboard gets
    // it back.
    static void open(ProviderScope& scope, QWidget* host);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void goTo(const QString& location);
};
