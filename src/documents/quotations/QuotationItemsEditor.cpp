/*
 * Lets the user edit a list of items as rows and hands the list on once it can be read. The rows
 * live in two places that must agree: the layout rows_ shows them, and shown_ holds them in the
 * order in which they are read. Adding and removing go through addRow and removeRow, which keep at
 * least one row and refresh the remove buttons. Submitting reads the rows, stores the items and
 * then emits submitted, after which the receiver fetches them with submittedItems.
 */
#include "documents/quotations/QuotationItemsEditor.h"

#include "documents/quotations/QuotationItemRow.h"
#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/SaveShortcut.h"
#include "ui/widgets/SnackbarHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* editorButton(const char* objectName, const QString& icon, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(MaterialIcons::icon(icon, AppTheme::current().primary), text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter in a field must not submit the quotation half typed.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

QuotationItemsEditor::QuotationItemsEditor(Texts texts, const std::vector<QuotationLineItem>& initialItems,
                                           QWidget* parent)
    : QWidget(parent), texts_(std::move(texts)), rows_(new QVBoxLayout) {
    setObjectName(QStringLiteral("quotationItemsEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    if (!texts_.title.isEmpty()) {
        auto* title = new QLabel(texts_.title, this);
        QFont font = title->font();
        // A quarter larger than the label's usual font: 12 points become 15.
        font.setPointSizeF(font.pointSizeF() * 1.25);
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
        layout->addSpacing(12);
    }
    rows_->setSpacing(10);
    // rows_ was created without a parent; here the outer layout takes it over.
    layout->addLayout(rows_);
    layout->addSpacing(10);
    // There is at least one row to add even without initial items, which gives shown_ its first
    // entry.
    for (const QuotationItemText& row : initialQuotationItemRows(initialItems)) {
        addRow(row);
    }

    auto* actions = new QHBoxLayout;
    QPushButton* add = editorButton("quotationAddItem", QStringLiteral("add"), texts_.addItemLabel, this);
    add->setFlat(true);
    connect(add, &QPushButton::clicked, this, [this] {
        addRow({});
        // addRow has just appended the new row, so back() is that row and the user can type at
        // once.
        shown_.back()->nameField()->setFocus();
    });
    QPushButton* submit = editorButton("quotationSubmit", QStringLiteral("check"), texts_.submitLabel, this);
    connect(submit, &QPushButton::clicked, this, &QuotationItemsEditor::submit);
    addSaveShortcut(submit);
    actions->addWidget(add);
    actions->addStretch();
    actions->addWidget(submit);
    layout->addLayout(actions);
    layout->addStretch();
}

void QuotationItemsEditor::addRow(const QuotationItemText& text) {
    auto* row = new QuotationItemRow(text, texts_.itemLabel, texts_.priceLabel, texts_.removeLabel, this);
    connect(row, &QuotationItemRow::removeRequested, this, [this, row] { removeRow(row); });
    rows_->addWidget(row);
    shown_.push_back(row);
    // Goes over all rows, not just the new one: with the second row the first becomes removable
    // too.
    updateRemovable();
}

void QuotationItemsEditor::removeRow(QuotationItemRow* row) {
    // The last row's button is disabled already; this keeps the rule of at least one row whatever
    // the caller.
    if (shown_.size() <= 1) {
        return;
    }
    std::erase(shown_, row);
    // The call comes from a signal of this very row, so deleting it at once would destroy the
    // sender while it is still emitting. It has left shown_ already, so a submit before the actual
    // deletion no longer reads it.
    row->deleteLater();
    updateRemovable();
}

void QuotationItemsEditor::updateRemovable() {
    for (QuotationItemRow* row : shown_) {
        row->setRemovable(shown_.size() > 1);
    }
}

void QuotationItemsEditor::submit() {
    std::vector<QuotationItemText> texts;
    for (const QuotationItemRow* row : shown_) {
        texts.push_back(row->text());
    }
    // All or nothing: a single bad row gives no items at all, and submitted_ keeps its earlier
    // value.
    std::optional<std::vector<QuotationLineItem>> items = readQuotationItemRows(texts);
    if (!items) {
        showSnackbar(this, texts_.errorMessage);
        return;
    }
    // Stored before the signal, because the receivers read submittedItems while it is being
    // emitted.
    submitted_ = std::move(*items);
    emit submitted();
}

QuotationItemsEditor::Texts quotationItemsEditorTexts(const QWidget* context) {
    const auto text = [context](const char* english, const char* malay) {
        return pickText(context, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    // Designated initialisers must follow the order in which Texts declares its fields.
    return {.title = text("Create quotation", "Buat sebut harga"),
            .itemLabel = text("Item", "Nama item"),
            .priceLabel = text("Price (RM)", "Harga (RM)"),
            .addItemLabel = text("Add item", "Tambah item"),
            .submitLabel = text("Generate quotation", "Jana sebut harga"),
            .errorMessage = text("Add at least one valid item (name + price > 0).",
                                 "Isi sekurang-kurangnya satu item yang sah (nama + harga > 0)."),
            .removeLabel = text("Remove item", "Buang item")};
}
