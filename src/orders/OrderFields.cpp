#include "orders/OrderFields.h"

#include "app/theme/AppTheme.h"
#include "orders/OrderEditorText.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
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

QFrame* makeOrderCard(const QString& objectName, const QString& heading, QWidget* parent,
                      QVBoxLayout** content) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("card"));
    card->setProperty("cardName", objectName);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, card);
        QFont font = title->font();
        font.setWeight(QFont::DemiBold);
        font.setPointSizeF(font.pointSizeF() * 1.15);
        title->setFont(font);
        layout->addWidget(title);
    }
    *content = layout;
    return card;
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
