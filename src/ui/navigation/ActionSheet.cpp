#include "ui/navigation/ActionSheet.h"

#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/ThemedButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

ActionSheet::ActionSheet(const std::vector<Entry>& entries, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("actionSheet"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(2);
    for (int index = 0; index < int(entries.size()); ++index) {
        const Entry& entry = entries[std::size_t(index)];
        QPushButton* button = makeMenuEntryButton(entry.icon, entry.text, MenuEntryShape::rounded, this);
        button->setObjectName(entry.objectName);
        button->setAutoDefault(false);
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
