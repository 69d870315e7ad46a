/*
 * Sends a right click to a QLineEdit, a QPlainTextEdit and a QTextEdit in an English and then a
 * Malay window, and reads the menu that pops up. The TextFieldMenus object works as an event
 * filter on the whole application, so the fields themselves need no setup. For each menu the test
 * checks its place and its entries, then triggers its last entry and closes it before the next
 * field's turn.
 */
#include "ui/l10n/TextFieldMenus.h"

#include "support/LocalizedWindow.h"
#include "support/WaitForTask.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A right click on a text field opens the field's own menu in the window's language.
TEST(TextFieldMenusTest, EveryKindOfTextFieldSpeaksTheWindowsLanguage) {
    TextFieldMenus menus;
    qApp->installEventFilter(&menus);
    const struct {
        const char* language;
        QStringList entries;
    } languages[] = {
        {"en", {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
        {"ms", {"&Buat asal", "Buat &semula", "&Potong", "Sa&lin", "&Tampal", "Pa&dam", "Pilih s&emua"}},
    };
    // Each language gets a new window with new fields, so no selection made in the English round
    // can satisfy the checks of the Malay one.
    for (const auto& language : languages) {
        LocalizedWindow window;
        window.setLanguage(QString::fromLatin1(language.language));
        auto* layout = new QVBoxLayout(&window);
        auto* line = new QLineEdit(QStringLiteral("Jalan Ampang"), &window);
        auto* plain = new QPlainTextEdit(QStringLiteral("Jalan Ampang"), &window);
        auto* rich = new QTextEdit(QStringLiteral("Jalan Ampang"), &window);
        // The list's type is spelled out because the three pointers have different types, from
        // which no common one would be deduced.
        for (QWidget* field : std::initializer_list<QWidget*>{line, plain, rich}) {
            layout->addWidget(field);
        }
        window.show();
        // A mouse's request reaches a multi-line field's viewport.
        const struct {
            const char* name;
            QWidget* receiver;
        } fields[] = {{"line", line}, {"plain", plain->viewport()}, {"rich", rich->viewport()}};
        for (const auto& field : fields) {
            SCOPED_TRACE(::testing::Message() << language.language << ", " << field.name);
            const QPoint at(5, 5);
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, field.receiver->mapToGlobal(at));
            QCoreApplication::sendEvent(field.receiver, &request);
            QMenu* menu = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr;
            }));
            EXPECT_EQ(menu->pos(), field.receiver->mapToGlobal(at));
            QStringList entries;
            QAction* selectAll = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    continue;
                }
                // A menu entry may carry its shortcut after a tab; the part before it is the text
                // to compare.
                entries << action->text().section(u'\t', 0, 0);
                if (entries.last() == language.entries.last()) {
                    selectAll = action;
                }
            }
            EXPECT_EQ(entries, language.entries);
            // The entries are the field's own.
            ASSERT_NE(selectAll, nullptr);
            // The selection this makes is checked after the loop, which proves the entry acts on
            // the field and is not just a translated label.
            selectAll->trigger();
            menu->close();
            // Without this wait the next field's search for a popup could find the menu that is
            // still closing.
            ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        }
        EXPECT_EQ(line->selectedText(), QStringLiteral("Jalan Ampang"));
        EXPECT_TRUE(plain->textCursor().hasSelection());
        EXPECT_TRUE(rich->textCursor().hasSelection());
    }
}

}  // namespace
