/*
 * Builds one labelled form field around either a one-line or a multi-line box and hides that
 * difference from its users. The constructor creates exactly one of line_ and block_, and the
 * other stays null, which is what the accessors branch on. Changes in either box leave through the
 * same textChanged signal, while the check runs only when validate is called.
 */
#include "directory/screen/ListingField.h"

#include "ui/widgets/MultiLineField.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ListingField::ListingField(const QString& objectName, const QString& label, int lines, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(label, this);
    // Plain text keeps QLabel from reading a label that looks like markup as rich text; the
    // message label below is set the same way.
    caption->setTextFormat(Qt::PlainText);
    layout->addWidget(caption);
    if (lines <= 1) {
        line_ = new QLineEdit(this);
        line_->setObjectName(objectName + QStringLiteral("Input"));
        caption->setBuddy(line_);
        layout->addWidget(line_);
        connect(line_, &QLineEdit::textChanged, this, &ListingField::textChanged);
    } else {
        block_ = new MultiLineField(this);
        block_->setObjectName(objectName + QStringLiteral("Input"));
        const int lineHeight = QFontMetrics(block_->font()).lineSpacing();
        // The height follows the font: with a line spacing of 17, three lines give 17 * 3 + 16 =
        // 67 pixels.
        block_->setFixedHeight(lineHeight * lines + 16);
        caption->setBuddy(block_);
        layout->addWidget(block_);
        // QPlainTextEdit's signal carries no text, unlike QLineEdit's, so the lambda reads it from
        // the box.
        connect(block_, &QPlainTextEdit::textChanged, this, [this] { emit textChanged(text()); });
    }
    message_ = new QLabel(this);
    message_->setObjectName(objectName + QStringLiteral("Message"));
    message_->setProperty("role", QStringLiteral("error"));
    message_->setTextFormat(Qt::PlainText);
    message_->hide();
    layout->addWidget(message_);
}

void ListingField::setHint(const QString& hint) {
    if (line_) {
        line_->setPlaceholderText(hint);
    } else {
        block_->setPlaceholderText(hint);
    }
}

QString ListingField::text() const { return line_ ? line_->text() : block_->toPlainText(); }

// Changing the text from code emits textChanged just as typing does, so a listener can't tell the
// two apart by the signal.
void ListingField::setText(const QString& text) {
    if (line_) {
        line_->setText(text);
    } else {
        block_->setPlainText(text);
    }
}

// A field without a check is always fine. The message stays as it is while the user types, until
// the next call.
bool ListingField::validate() {
    const QString problem = check_ ? check_(text()) : QString();
    message_->setText(problem);
    message_->setVisible(!problem.isEmpty());
    return problem.isEmpty();
}

// The message is captured by value because the returned check outlives this call. It must not be
// empty: an empty answer means the value is fine, so blanks would pass.
ListingField::Check notBlank(const QString& message) {
    return [message](const QString& value) { return value.trimmed().isEmpty() ? message : QString(); };
}
