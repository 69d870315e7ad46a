/*
 * Builds a card with a heading, an explanation and a button, and opens the customisation screen
 * when the button is clicked. The click handler keeps a reference to the scope, so the scope must
 * outlive the card.
 */
#include "customers/measurements/MeasurementFormSettingsCard.h"

#include "customers/measurements/MeasurementFormCustomizationScreen.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"
#include "ui/theme/FilledButton.h"

#include <QLabel>
#include <QVBoxLayout>

MeasurementFormSettingsCard::MeasurementFormSettingsCard(ProviderScope& scope, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(new CardHeading(QStringLiteral("straighten"),
                                      QStringLiteral("Measurement form customization"),
                                      AppTheme::current().onSurface, this));
    auto* text = new QLabel(
        QStringLiteral(
            "Customize measurement fields: reorder, hide, add, and remove fields based on your workflow."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* open = new FilledButton(QStringLiteral("Customize form"), QStringLiteral("tune"), this);
    open->setObjectName(QStringLiteral("customizeForm"));
    layout->addWidget(open, 0, Qt::AlignRight);
    connect(open, &QPushButton::clicked, this, [this, &scope] {
        // Looked up at each click, so the card can be built before it stands under a router;
        // without one the click does nothing.
        Router* router = Router::of(this);
        if (!router) {
            return;
        }
        // The new screen gets the router as its parent, not this card. startTask takes the page's
        // task because a click handler cannot await it.
        startTask(router->pushPage(new MeasurementFormCustomizationScreen(scope, router)));
    });
}
