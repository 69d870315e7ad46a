#include "orders/OrderFields.h"

#include "orders/OrderEditorText.h"
#include "ui/theme/AppTheme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QWidget* labelled(const QString& label, QWidget* field, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(label, box));
    field->setParent(box);
    layout->addWidget(field);
    return box;
}

QComboBox* makeChoiceBox(const QString& objectName, const std::vector<OrderChoice>& choices,
                         const QString& current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    for (const OrderChoice& choice : choices) {
        box->addItem(choice.label, choice.stored);
    }
    box->setCurrentIndex(box->findData(current));
    return box;
}

void flagUnreadableNumber(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        const bool invalid = !text.trimmed().isEmpty() && !readOrderNumber(text);
        field->setProperty("invalid", invalid);
        field->setStyleSheet(
            invalid ? QStringLiteral("border: 2px solid %1;").arg(AppTheme::current().error.name())
                    : QString());
        field->setToolTip(invalid ? QStringLiteral("Not a number") : QString());
    });
}
