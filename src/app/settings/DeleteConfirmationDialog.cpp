/*
 * Lays out a title, a wrapped text and a Cancel and Delete pair, and turns the button pressed into
 * the dialog's result through popDialogFalse or popDialogTrue. It deletes nothing itself: whoever
 * opens it must act on the result.
 */
#include "app/settings/DeleteConfirmationDialog.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/Navigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteConfirmationDialog::DeleteConfirmationDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("deleteConfirmationDialog"));
    setWindowTitle(title);
    setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("deleteConfirmationTitle"));
    QFont headingFont = heading->font();
    // Scales the inherited size instead of fixing one, so the heading follows the application
    // font: 10 points become 13. The font is a copy, hence the setFont below.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto* body = new QLabel(text, this);
    body->setObjectName(QStringLiteral("deleteConfirmationText"));
    body->setWordWrap(true);
    layout->addWidget(body);

    // Made without a parent, since addLayout below hands it to the outer layout. The stretch comes
    // first and takes the spare width, which pushes both buttons to the trailing edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal")), this);
    cancel->setObjectName(QStringLiteral("deleteConfirmationCancel"));
    cancel->setDefault(true);  // Enter never deletes
    connect(cancel, &QPushButton::clicked, this, [this] { popDialogFalse(this); });
    buttons->addWidget(cancel);
    auto* confirm =
        new QPushButton(pickText(parent, QStringLiteral("Delete"), QStringLiteral("Padam")), this);
    confirm->setObjectName(QStringLiteral("deleteConfirmationDelete"));
    connect(confirm, &QPushButton::clicked, this, [this] { popDialogTrue(this); });
    buttons->addWidget(confirm);
    layout->addLayout(buttons);
}
