/*
 * Hangs the shortcut on the search field, which owns it. Selecting the old text lets the next
 * typing replace it.
 */
#include "ui/widgets/FindShortcut.h"

#include <QLineEdit>
#include <QShortcut>

void addFindShortcut(QLineEdit* search) {
    // The default context covers the field's whole window, wherever the focus is.
    auto* shortcut = new QShortcut(QKeySequence::Find, search);
    QObject::connect(shortcut, &QShortcut::activated, search, [search] {
        search->setFocus(Qt::ShortcutFocusReason);
        search->selectAll();
    });
}
