/*
 * Builds a window-modal dialog with a heading, a wrapped message and two buttons, and gives the
 * answer only as the dialog's result. The texts are settled once, before any label or button is
 * made, from the localizations found through the parent. The dialog opens no form itself; whoever
 * shows it acts on the result.
 */
#include "app/errors/ErrorReportPrompt.h"

#include "app/errors/CapturedErrorTexts.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/FilledButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PromptTexts {
    QString title;
    QString text;
    QString cancel;
    QString open;
};

PromptTexts promptTexts(const AppLocalizations* l10n) {
    if (!l10n) {
        // Outside the application window there is no language to choose by: a shorter English prompt.
        return {QStringLiteral("Unexpected error"),
                QStringLiteral("We detected an unexpected error. Do you want to report it?"), QStringLiteral("Cancel"),
                QStringLiteral("Open feedback form")};
    }
    // Title and message come from the shared texts, so only the button captions are chosen here.
    const CapturedErrorTexts captured = capturedErrorTexts(l10n->isMalay());
    return {captured.title, captured.message,
            l10n->pick(QStringLiteral("Cancel"), QStringLiteral("Batal")),
            l10n->pick(QStringLiteral("Open feedback form"), QStringLiteral("Buka borang maklum balas"))};
}

}  // namespace

ErrorReportPrompt::ErrorReportPrompt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("errorReportPrompt"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(420);
    // When no localizations are found for the parent, promptTexts gets null and returns its
    // English fallback.
    const PromptTexts texts = promptTexts(appLocalizationsOf(parent));
    setWindowTitle(texts.title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);

    auto* title = new QLabel(texts.title, this);
    title->setObjectName(QStringLiteral("errorReportPromptTitle"));
    QFont titleFont = title->font();
    // Scales the style's own size instead of fixing one: 10 points become 13.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* text = new QLabel(texts.text, this);
    text->setObjectName(QStringLiteral("errorReportPromptText"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* buttons = new QHBoxLayout;
    // The stretch goes in first and takes up the spare width, which pushes both buttons to the end
    // of the row.
    buttons->addStretch();
    auto* cancel = new QPushButton(texts.cancel, this);
    cancel->setObjectName(QStringLiteral("errorReportPromptCancel"));
    cancel->setFlat(true);
    // Push buttons in a dialog are auto-default, so Enter could press this one; switching that off
    // keeps Enter from cancelling the prompt.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* open = new FilledButton(texts.open, QString(), this);
    open->setObjectName(QStringLiteral("errorReportPromptOpen"));
    connect(open, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(open);
    layout->addLayout(buttons);
}
