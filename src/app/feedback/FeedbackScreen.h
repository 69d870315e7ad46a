#pragma once

#include "app/errors/ErrorReport.h"
#include "app/errors/FeedbackStore.h"
#include "app/feedback/FeedbackMail.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class FeedbackFormCard;
class ProviderScope;
class QPushButton;

// "/feedback": the user writes feedback, a bug report or a feature request and sends it through
// their e-mail application to the support address. Opened for a captured error, it shows the error,
// preselects its category and can add the error's details to the mail. A half-written form can be
// kept as a draft.
class FeedbackScreen : public QWidget {
    Q_OBJECT
public:
    FeedbackScreen(ProviderScope& scope, std::optional<ErrorReport> report, QWidget* parent);

private:
    QWidget* errorBanner(QWidget* parent);
    void loadFeedbackForm();
    void applyErrorReport();
    void saveFeedbackDraft();
    void sendFeedbackMail();
    // Waits for the e-mail application to take the mail; the screen may go meanwhile.
    static QCoro::Task<> handOver(QPointer<FeedbackScreen> self, QUrl mail);
    void setSending(bool sending);
    FeedbackMailInput mailInput() const;

    std::optional<ErrorReport> report_;
    FeedbackStore store_;
    FeedbackFormCard* form_ = nullptr;
    QPushButton* saveDraft_ = nullptr;
    QPushButton* send_ = nullptr;
    bool sending_ = false;
};
