/*
 * Builds the form's text fields and moves their contents to and from InvoiceSettings. Each add
 * method creates an editor and records it with its member pointer in bindings_; fill and
 * trimmedInto then walk that list, so a field must be added before fill for its text to show.
 */
#include "documents/settings/InvoiceSettingsTexts.h"

#include "ui/widgets/MultiLineField.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int blockLines = 4;

}  // namespace

InvoiceSettingsTexts::InvoiceSettingsTexts(QWidget* form) : QObject(form), form_(form) {}

QBoxLayout* InvoiceSettingsTexts::labelled(QBoxLayout* layout, const QString& label) {
    // The label sits close to its field.
    auto* pair = new QVBoxLayout;
    pair->setSpacing(4);
    layout->addLayout(pair);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, form_);
        caption->setProperty("role", QStringLiteral("muted"));
        pair->addWidget(caption);
    }
    return pair;
}

void InvoiceSettingsTexts::addLine(QBoxLayout* layout, Field field, const char* objectName,
                                   const QString& label) {
    // From here on, layout is the inner column that holds the caption, so the field lands right
    // under its label.
    layout = labelled(layout, label);
    auto* edit = new QLineEdit(form_);
    edit->setObjectName(QString::fromLatin1(objectName));
    // Typing only; fill() uses setText, which this signal leaves out.
    connect(edit, &QLineEdit::textEdited, this, &InvoiceSettingsTexts::edited);
    layout->addWidget(edit);
    // A binding holds exactly one editor, and the other pointer stays null; fill and trimmedInto
    // tell the kinds apart by testing line.
    bindings_.push_back({field, edit, nullptr});
}

void InvoiceSettingsTexts::addBlock(QBoxLayout* layout, Field field, const char* objectName,
                                    const QString& label, const QString& hint) {
    layout = labelled(layout, label);
    auto* edit = new MultiLineField(form_);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setPlaceholderText(hint);
    // The frame and document margin count on both edges, plus 12 spare pixels. With a frame width
    // of 1 and a margin of 4 this is 2 * (1 + 4) + 12 = 22, so a line spacing of 16 gives a height
    // of 4 * 16 + 22 = 86.
    const int frame = 2 * (edit->frameWidth() + int(edit->document()->documentMargin())) + 12;
    edit->setFixedHeight(blockLines * edit->fontMetrics().lineSpacing() + frame);
    // textChanged also fires for setPlainText, so filling_ has to mute it while fill runs;
    // otherwise loading settings would count as typing.
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            emit edited();
        }
    });
    layout->addWidget(edit);
    bindings_.push_back({field, nullptr, edit});
}

void InvoiceSettingsTexts::fill(const InvoiceSettings& settings) {
    filling_ = true;
    for (const Binding& binding : bindings_) {
        if (binding.line) {
            binding.line->setText(settings.*binding.field);
        } else {
            binding.block->setPlainText(settings.*binding.field);
        }
    }
    filling_ = false;
}

// Works on a copy, so members without a field, such as the flags, keep the caller's values.
InvoiceSettings InvoiceSettingsTexts::trimmedInto(InvoiceSettings settings) const {
    for (const Binding& binding : bindings_) {
        settings.*binding.field =
            (binding.line ? binding.line->text() : binding.block->toPlainText()).trimmed();
    }
    return settings;
}
