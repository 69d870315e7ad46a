/*
 * Asks for the type and notes of one picture. ask opens the dialog modally and, through answer,
 * reads the fields back into a PendingOrderImage that carries the path it was given. An existing
 * entry only fills the fields beforehand; it is not changed itself.
 */
#include "orders/images/ImageDetailsDialog.h"

#include "orders/images/CancelSaveButtons.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/MultiLineField.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>

ImageDetailsDialog::ImageDetailsDialog(const QString& path, const std::optional<PendingOrderImage>& existing,
                                       QWidget* parent)
    : QDialog(parent), path_(path), type_(new QComboBox(this)), notes_(new MultiLineField(this)) {
    setObjectName(QStringLiteral("imageDetailsDialog"));
    setWindowTitle(existing ? QStringLiteral("Edit image") : QStringLiteral("Add image"));
    setMinimumWidth(420);
    type_->setObjectName(QStringLiteral("imageType"));
    type_->addItem(QStringLiteral("Design"), QStringLiteral("design"));
    type_->addItem(QStringLiteral("Kain"), QStringLiteral("kain"));
    // findData gives -1 for a type that is not listed; max turns that into 0, so "Design" is shown
    // and would be the type saved.
    type_->setCurrentIndex(std::max(0, type_->findData(existing ? existing->type : QStringLiteral("design"))));
    notes_->setObjectName(QStringLiteral("imageNotes"));
    // Room for three lines plus 16 pixels: a line spacing of 15 gives 61.
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 3 + 16);
    if (existing) {
        notes_->setPlainText(existing->notes.value_or(QString()));
    }

    auto* form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(8);
    form->addRow(QStringLiteral("Type"), type_);
    form->addRow(QStringLiteral("Notes / tags (optional)"), notes_);
    const CancelSaveButtons buttons = cancelSaveButtons(this);
    // Only Save is connected here, since cancelSaveButtons has already wired Cancel.
    connect(buttons.save, &QPushButton::clicked, this, &QDialog::accept);
    form->addRow(buttons.box);
}

PendingOrderImage ImageDetailsDialog::answer() const {
    const QString notes = notes_->toPlainText().trimmed();
    // The type comes from the item's data, not its label. Notes of nothing but spaces become no
    // notes rather than an empty string.
    return {path_, type_->currentData().toString(), notes.isEmpty() ? std::nullopt : std::optional(notes)};
}

QCoro::Task<std::optional<PendingOrderImage>> ImageDetailsDialog::ask(QWidget* host, const QString& path,
                                                                     const std::optional<PendingOrderImage>& existing) {
    return askModal(new ImageDetailsDialog(path, existing, host),
                    [](ImageDetailsDialog& dialog) { return dialog.answer(); });
}
