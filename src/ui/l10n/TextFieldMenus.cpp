#include "ui/l10n/TextFieldMenus.h"

#include "ui/l10n/AppLocalizations.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

struct EntryWords {
    const char* qt;  // Qt's own words for the entry, without mnemonic or shortcut
    const char* english;
    const char* malay;
};

constexpr EntryWords entryWords[] = {
    {"Undo", "&Undo", "&Buat asal"},
    {"Redo", "&Redo", "Buat &semula"},
    {"Cut", "Cu&t", "&Potong"},
    {"Copy", "&Copy", "Sa&lin"},
    {"Paste", "&Paste", "&Tampal"},
    {"Delete", "Delete", "Pa&dam"},
    {"Select All", "Select All", "Pilih s&emua"},
    {"Copy Link Location", "Copy &Link Location", "Salin lokasi &pautan"},
};

// The field's standard menu; null when the event is not for a text field's own menu. A multi-line
// field gets the event on its viewport first.
QMenu* standardMenuOf(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return nullptr;
    }
    QWidget* field = widget;
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractScrollArea*>(field)) {
        field = widget->parentWidget();
        auto* area = qobject_cast<QAbstractScrollArea*>(field);
        if (!area || area->viewport() != widget) {
            return nullptr;
        }
    }
    if (field->contextMenuPolicy() != Qt::DefaultContextMenu) {
        return nullptr;
    }
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        return line->createStandardContextMenu();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        return plain->createStandardContextMenu();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        return rich->createStandardContextMenu();
    }
    return nullptr;
}

void useOurWords(QMenu* menu, bool malay) {
    for (QAction* action : menu->actions()) {
        // What follows the tab is the entry's shortcut.
        const qsizetype tab = action->text().indexOf(u'\t');
        const QString shortcut = tab < 0 ? QString() : action->text().mid(tab);
        const QString qtWords = action->text().left(tab).remove(u'&');
        for (const EntryWords& words : entryWords) {
            if (qtWords == QLatin1String(words.qt)) {
                action->setText(QString::fromUtf8(malay ? words.malay : words.english) + shortcut);
            }
        }
    }
}

}  // namespace

bool TextFieldMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) {
        return false;
    }
    QMenu* menu = standardMenuOf(watched);
    if (!menu) {
        return false;
    }
    useOurWords(menu, isMalay(static_cast<QWidget*>(watched)));
    // The style etches unavailable entries in the light colour, which smears them on a dark menu.
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    menu->setPalette(palette);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
}
