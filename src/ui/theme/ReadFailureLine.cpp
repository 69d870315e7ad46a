/*
 * Makes a centred error label, worded in the language picked for its parent, which also owns it.
 */
#include "ui/theme/ReadFailureLine.h"

#include "ui/l10n/AppLocalizations.h"

#include <QLabel>

QLabel* makeReadFailureLine(QWidget* parent) {
    auto* line = new QLabel(pickText(parent, QStringLiteral("This list could not be read."),
                                     QStringLiteral("Senarai ini tidak dapat dibaca.")),
                            parent);
    line->setObjectName(QStringLiteral("listReadFailure"));
    line->setProperty("role", QStringLiteral("error"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    // Without an explicit hide the label would appear together with its parent.
    line->hide();
    return line;
}
