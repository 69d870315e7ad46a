/*
 * Shows a popup menu and suspends the coroutine until the user picks an entry or dismisses it.
 * Each entry's action carries its index as data; the triggered handler writes that index into a
 * shared optional, which is read after the menu has hidden.
 */
#include "ui/navigation/ContextMenu.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/MnemonicText.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QMenu>
#include <QPointer>

#include <memory>

QCoro::Task<std::optional<int>> chooseFromContextMenu(QWidget* host, QPoint globalPosition, QString heading,
                                                      std::vector<ActionSheet::Entry> entries) {
    // The host owns the menu and may delete it while the coroutine is suspended; the QPointer then
    // turns null and the cleanup at the end is skipped.
    QPointer<QMenu> menu = new QMenu(host);
    menu->setObjectName(QStringLiteral("contextMenu"));
    if (!heading.isEmpty()) {
        // An "&" in the heading would otherwise be taken as a mnemonic marker and not be shown.
        QAction* title = menu->addAction(escapeMnemonics(heading));
        title->setObjectName(QStringLiteral("contextMenuHeading"));
        title->setEnabled(false);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        menu->addSeparator();
        // The heading is an entry nobody can choose; it reads as a heading, not as a greyed-out, etched entry.
        QPalette palette = menu->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, AppTheme::current().onSurfaceVariant);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppTheme::current().onSurfaceVariant);
        palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
        menu->setPalette(palette);
    }
    for (int index = 0; index < int(entries.size()); ++index) {
        const ActionSheet::Entry& entry = entries[std::size_t(index)];
        QAction* action = menu->addAction(MaterialIcons::icon(entry.icon, AppTheme::current().onSurfaceVariant),
                                          escapeMnemonics(entry.text));
        action->setObjectName(entry.objectName);
        action->setData(index);
    }
    // Stays empty unless an entry is triggered, so a dismissed menu returns none. Index 0 is a
    // real choice: callers have to test has_value(), not the number.
    auto chosen = std::make_shared<std::optional<int>>();
    QObject::connect(menu, &QMenu::triggered, menu,
                     [chosen](QAction* action) { *chosen = action->data().toInt(); });
    menu->popup(globalPosition);
    co_await qCoro(menu.data(), &QMenu::aboutToHide);
    // The chosen entry is told right after the menu hides.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (menu) {
        menu->deleteLater();
    }
    co_return *chosen;
}
