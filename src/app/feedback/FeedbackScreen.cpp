/*
 * Builds the feedback page around one form card and runs its two actions, saving a draft and
 * handing a mail to the e-mail application. On opening, a stored draft is put into the form first
 * and the captured report is applied over it. Sending validates the form, composes the link from
 * its current values and then waits in a coroutine, during which the sending flag holds both
 * buttons back. The stored draft is cleared only once the launch reports success; otherwise the
 * user can try again.
 */
#include "app/feedback/FeedbackScreen.h"

#include "app/errors/CapturedErrorTexts.h"
#include "app/feedback/FeedbackFormCard.h"
#include "platform/ConnectGuarded.h"
#include "platform/TaskRunner.h"
#include "platform/UrlLauncher.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Clock.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/Card.h"
#include "ui/theme/CardList.h"
#include "ui/theme/FilledButton.h"
#include "ui/theme/OutlinedButton.h"
#include "ui/widgets/SnackbarHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString errorMessageTemplate = QStringLiteral("An unexpected error occurred. Steps before it happened:\n1)\n2)\n3)");

}  // namespace

FeedbackScreen::FeedbackScreen(ProviderScope& scope, std::optional<ErrorReport> report, QWidget* parent)
    : QWidget(parent), report_(std::move(report)) {
    setObjectName(QStringLiteral("feedbackScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(this, QStringLiteral("Feedback & bug report"),
                                QStringLiteral("Maklum balas & laporan pepijat")));
    layout->addWidget(scaffold);

    auto* list = new CardList(scaffold);
    QWidget* content = list->content();
    auto* intro = new Card(content);
    intro->addText(pickText(this, QStringLiteral("Fill in the form and we will open your email app to send the report to "),
                            QStringLiteral("Isi borang ini dan kami akan buka app emel untuk hantar laporan ke ")) +
                   appConfig().supportEmailAddress + QLatin1Char('.'))
        ->setObjectName(QStringLiteral("feedbackIntro"));
    list->add(intro);

    if (report_ && report_->isUnhandledError) {
        list->add(errorBanner(content));
    }

    // The mail uses the same trimmed and shortened text, so the user sees the stack trace as it
    // would be sent.
    form_ = new FeedbackFormCard(report_ ? displayedStackTrace(report_->stackTrace) : QString(), content);
    list->add(form_);

    auto* buttons = new QHBoxLayout;
    saveDraft_ = new OutlinedButton(pickText(this, QStringLiteral("Save draft"), QStringLiteral("Simpan draf")),
                                    QStringLiteral("save"), content);
    saveDraft_->setObjectName(QStringLiteral("feedbackSaveDraft"));
    saveDraft_->setAutoDefault(false);
    connectGuarded(saveDraft_, &QPushButton::clicked, this, [this] { saveFeedbackDraft(); });
    buttons->addWidget(saveDraft_, 1);
    send_ = new FilledButton(pickText(this, QStringLiteral("Send via email"), QStringLiteral("Hantar melalui emel")),
                             QStringLiteral("send"), content);
    send_->setObjectName(QStringLiteral("feedbackSend"));
    connectGuarded(send_, &QPushButton::clicked, this, [this] { sendFeedbackMail(); });
    buttons->addWidget(send_, 1);
    list->add(buttons);
    scaffold->setBody(list);

    loadFeedbackForm();
}

// Reads report_ without a check, so call it only when a report is present, as the constructor
// does.
QWidget* FeedbackScreen::errorBanner(QWidget* parent) {
    auto* banner = new Card(parent, Card::Look::error);
    banner->setObjectName(QStringLiteral("feedbackErrorBanner"));
    const CapturedErrorTexts texts = capturedErrorTexts(isMalay(this));
    banner->addHeading(texts.title);
    banner->addText(texts.message);
    const QString summary = report_->errorSummary.value_or(QString());
    if (!summary.trimmed().isEmpty()) {
        QLabel* text = banner->addText(summary);
        text->setObjectName(QStringLiteral("feedbackErrorSummary"));
        QFont bold = text->font();
        bold.setBold(true);
        text->setFont(bold);
    }
    return banner;
}

void FeedbackScreen::loadFeedbackForm() {
    // The preference store answers from memory, so the form is filled before it is first shown.
    if (const std::optional<FeedbackDraft> draft = store_.loadDraft()) {
        form_->setCategory(draft->category);
        form_->setMessage(draft->message);
        form_->setContact(draft->contactInfo.value_or(QString()));
        form_->setIncludeDiagnostics(draft->includeDiagnostics);
    }
    // Must follow the draft: applied earlier, the report's category would be overwritten and the
    // message check would see an empty form.
    applyErrorReport();
}

void FeedbackScreen::applyErrorReport() {
    if (!report_) {
        return;
    }
    // The report's category wins over the draft's; a message the user already wrote stays.
    form_->setCategory(report_->category);
    // A handled error sets the category only; the template is for errors that were not handled.
    if (report_->isUnhandledError && form_->message().trimmed().isEmpty()) {
        form_->setMessage(errorMessageTemplate);
    }
}

void FeedbackScreen::saveFeedbackDraft() {
    FeedbackDraft draft;
    draft.category = form_->category();
    // There is no validation here, so a draft may be saved with an empty message. A contact of
    // blanks only is stored as none.
    draft.message = form_->message().trimmed();
    const QString contact = form_->contact().trimmed();
    draft.contactInfo = contact.isEmpty() ? std::nullopt : std::optional<QString>(contact);
    draft.includeDiagnostics = form_->includeDiagnostics();
    draft.updatedAt = appClock().now();
    // A failure goes on to the error capture; the form stays usable.
    store_.saveDraft(draft);
    showSnackbar(this, pickText(this, QStringLiteral("Feedback draft saved."), QStringLiteral("Draf maklum balas disimpan.")));
}

void FeedbackScreen::sendFeedbackMail() {
    if (sending_ || !form_->validate()) {
        return;
    }
    // The mail is composed before the coroutine starts, so it holds the form's values at the click
    // even if the user types on while the application opens.
    startTask(handOver(this, composeFeedbackMail(mailInput())));
}

// Static, with the pointer and the link taken by value, because the coroutine can outlive the
// screen and its caller's arguments. It starts running at the call, so the screen still exists for
// the first setSending; after the co_await self can be null and has to be tested before it is
// used.
QCoro::Task<> FeedbackScreen::handOver(QPointer<FeedbackScreen> self, QUrl mail) {
    self->setSending(true);
    bool opened = false;
    try {
        opened = co_await urlLauncher().launch(std::move(mail));
    } catch (...) {
        // A throwing launch must release the buttons too, or the form could not be sent or saved
        // again. The exception is then passed on.
        if (self) {
            self->setSending(false);
        }
        throw;
    }
    // The screen was destroyed during the launch: there is nothing to update, and the stored draft
    // stays.
    if (!self) {
        co_return;
    }
    self->setSending(false);
    if (!opened) {
        // The draft and the form stay as they are, so nothing the user wrote is lost.
        showSnackbar(self, pickText(self, QStringLiteral("Could not open an email app on this device."),
                                    QStringLiteral("Tidak dapat membuka app emel pada peranti ini.")));
        co_return;
    }
    // The pending error report is not touched: it was cleared when its prompt was shown.
    self->store_.clearDraft();
    showSnackbar(self, pickText(self, QStringLiteral("Email app opened with your feedback draft."),
                                QStringLiteral("App emel dibuka dengan draf maklum balas anda.")));
}

// Both buttons wait while the e-mail application is being opened, so neither action runs twice.
void FeedbackScreen::setSending(bool sending) {
    sending_ = sending;
    saveDraft_->setEnabled(!sending);
    send_->setEnabled(!sending);
}

FeedbackMailInput FeedbackScreen::mailInput() const {
    // Version, build number and platform keep their defaults from FeedbackMailInput. The report is
    // passed along even with diagnostics off; feedbackMailBody decides whether it is written.
    FeedbackMailInput input;
    input.category = form_->category();
    input.message = form_->message();
    input.contact = form_->contact();
    input.includeDiagnostics = form_->includeDiagnostics();
    input.report = report_;
    const AppLocalizations* l10n = appLocalizationsOf(this);
    input.localeTag = l10n ? l10n->localeName() : QString();
    return input;
}
