/*
 * Builds and updates the small form parts of the order editor: labels, error lines, choice boxes
 * and number fields. The two number helpers share markInvalid(), which sets or clears a field's
 * whole invalid look at once, so whichever ran last decides what the user sees.
 */
#include "orders/OrderFields.h"

#include "documents/DocumentFormatting.h"
#include "orders/OrderEditorText.h"
#include "ui/theme/AppTheme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

// The field needs its parent before this call, because the label is created in that same parent.
// The returned layout has no owner until the caller adds it to another layout.
QBoxLayout* labelled(const QString& label, QWidget* field) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new QLabel(label, field->parentWidget()));
    column->addWidget(field);
    return column;
}

QLabel* makeErrorLine(const QString& objectName, QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(objectName);
    line->setProperty("role", QStringLiteral("error"));
    line->hide();
    return line;
}

void showErrorLine(QLabel* line, const QString& message) {
    line->setText(message);
    line->setVisible(!message.isEmpty());
}

QComboBox* makeChoiceBox(const QString& objectName, const std::vector<OrderChoice>& choices,
                         const QString& current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    for (const OrderChoice& choice : choices) {
        box->addItem(choice.label, choice.stored);
    }
    // findData() gives -1 for text that is not among the choices, and index -1 leaves the box
    // blank instead of showing the first choice.
    box->setCurrentIndex(box->findData(current));
    return box;
}

namespace {

void markInvalid(QLineEdit* field, bool invalid, const QString& why) {
    field->setProperty("invalid", invalid);
    // An empty style sheet drops the border and lets the inherited style show again.
    field->setStyleSheet(
        invalid ? QStringLiteral("border: 2px solid %1;").arg(AppTheme::current().error.name()) : QString());
    field->setToolTip(invalid ? why : QString());
}

}  // namespace

void flagUnreadableNumber(QLineEdit* field) {
    // An empty field is not flagged. The field is also the connection's context, so the handler
    // ends with it.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        markInvalid(field, !text.trimmed().isEmpty() && !readOrderNumber(text), QStringLiteral("Not a number"));
    });
}

void showAmount(QLineEdit* field, double amount) {
    const bool readable = std::isfinite(amount);
    field->setText(readable ? formatAmount(amount) : QString());
    // Marked after setText(), whose textChanged may run the handler of flagUnreadableNumber();
    // that handler accepts an empty field and would clear the mark.
    markInvalid(field, !readable, QStringLiteral("Too large to add up"));
}
