/*
 * Gives the held screen the whole area of the page and turns a back request into a trip home,
 * always reporting it as handled.
 */
#include "app/shell/GuardedPage.h"

#include "ui/navigation/Navigation.h"

#include <QVBoxLayout>

GuardedPage::GuardedPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void GuardedPage::hold(QWidget* screen) {
    layout()->addWidget(screen);
}

bool GuardedPage::handleBackRequest() {
    goHome(this);
    return true;
}
