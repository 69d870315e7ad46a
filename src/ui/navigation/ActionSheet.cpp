#include "ui/navigation/ActionSheet.h"

#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/ThemedButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* passiveLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Clicks go through to the entry.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The button paints the icon; the two lines are labels laid out beside it.
QPushButton* sheetEntryButton(const ActionSheet::Entry& entry, QWidget* parent) {
    if (entry.subtitle.isEmpty()) {
        return makeMenuEntryButton(entry.icon, entry.text, MenuEntryShape::rounded, parent);
    }
    QPushButton* button = makeMenuEntryButton(entry.icon, QString(), MenuEntryShape::rounded, parent);
    auto* lines = new QVBoxLayout(button);
    // In line with the text of the entries without a subtitle.
    lines->setContentsMargins(16 + 24 + 4, 10, 16, 10);
    lines->setSpacing(2);
    lines->addWidget(passiveLabel(entry.text, button));
    QLabel* subtitle = passiveLabel(entry.subtitle, button);
    subtitle->setProperty("role", QStringLiteral("caption"));
    lines->addWidget(subtitle);
    return button;
}

}  // namespace

ActionSheet::ActionSheet(const std::vector<Entry>& entries, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("actionSheet"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(2);
    for (int index = 0; index < int(entries.size()); ++index) {
        const Entry& entry = entries[std::size_t(index)];
        QPushButton* button = sheetEntryButton(entry, this);
        button->setObjectName(entry.objectName);
        // Enter chooses the entry that has the keyboard, as Space does.
        button->setAutoDefault(true);
        // Result codes 0 and 1 mean rejected and accepted; entries start after them.
        connect(button, &QPushButton::clicked, this, [this, index] { done(index + 2); });
        layout->addWidget(button);
    }
}

QCoro::Task<std::optional<int>> ActionSheet::choose(QWidget* host, std::vector<Entry> entries) {
    const int result = co_await openModal(new ActionSheet(entries, host));
    if (result < 2) {
        co_return std::nullopt;
    }
    co_return result - 2;
}

void ActionSheet::showEvent(QShowEvent* event) {
    placeAsBottomSheet(*this);
    QDialog::showEvent(event);
}
