#include "app/shell/GuardedPage.h"

#include "ui/navigation/Navigation.h"

#include <QVBoxLayout>

GuardedPage::GuardedPage(QWidget* screen) : QWidget(screen->parentWidget()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
}

bool GuardedPage::handleBackRequest() {
    goHome(this);
    return true;
}

QWidget* guardedPage(QWidget* screen) { return new GuardedPage(screen); }
