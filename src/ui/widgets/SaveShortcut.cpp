#include "ui/widgets/SaveShortcut.h"

#include <QAbstractButton>
#include <QShortcut>

void addSaveShortcut(QAbstractButton* save) {
    // Not the button's own shortcut: changing its text would replace that one. Owned by the button,
    // it is active only while the button is shown.
    auto* shortcut = new QShortcut(QKeySequence::Save, save);
    QObject::connect(shortcut, &QShortcut::activated, save, &QAbstractButton::click);
}
