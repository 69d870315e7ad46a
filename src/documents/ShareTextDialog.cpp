/*
 * Adds two ways of sending to the shared text section: each button hands a link prepared by the
 * caller to launchOrReport, which also reports a link that could not be opened.
 */
#include "documents/ShareTextDialog.h"

#include "ui/l10n/AppLocalizations.h"

#include <QHBoxLayout>
#include <QPushButton>

ShareTextDialog::ShareTextDialog(const QString& text, const QUrl& whatsAppLink, const QUrl& mailLink,
                                 QWidget* parent)
    : ShareDialog("shareTextDialog", pickText(parent, QStringLiteral("Share"), QStringLiteral("Kongsi")),
                  parent) {
    QHBoxLayout* row = addTextSection(text);
    // The links are captured by value, because the constructor's reference parameters are gone by
    // the time a button is clicked.
    connect(addButton(row, "shareByWhatsApp", QStringLiteral("WhatsApp")), &QPushButton::clicked, this,
            [this, whatsAppLink] { launchOrReport(whatsAppLink); });
    connect(addButton(row, "shareByEmail", pickText(this, QStringLiteral("E-mail"), QStringLiteral("E-mel"))),
            &QPushButton::clicked, this, [this, mailLink] { launchOrReport(mailLink); });
    addStatusAndClose();
}
