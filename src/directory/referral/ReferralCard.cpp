/*
 * Decides which content the referral section shows: a busy row, an error card or the full record
 * view. The stored copy and the running fetch are listened to separately; each callback keeps a
 * pointer and calls refresh, which decides anew from both states. The busy and error cards are
 * built once and only shown or hidden, while the record view is created on demand and dropped when
 * other content replaces it.
 */
#include "directory/referral/ReferralCard.h"

#include "directory/referral/CachedReferralNotifier.h"
#include "directory/referral/ReferralErrors.h"
#include "directory/referral/ReferralInfoNotifier.h"
#include "directory/referral/ReferralStyle.h"
#include "directory/referral/ReferralView.h"
#include "platform/MaterialIcons.h"
#include "platform/core/Clock.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/PlainFailureWords.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"
#include "ui/widgets/BusySpinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* makeCard(const char* objectName, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QString::fromLatin1(objectName));
    return card;
}

// Rethrows the stored exception to learn its type, so the pointer must not be null. Handlers are
// tried in order, which is why the narrow referral type stands before std::exception.
QString failureText(std::exception_ptr error, const QWidget* context) {
    QString recorded;
    try {
        std::rethrow_exception(error);
    } catch (const ReferralUnavailableError&) {
        return QStringLiteral("Referral program is currently unavailable.");
    } catch (const std::exception& other) {
        recorded = QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
    return plainFailureWords(recorded,
                             pickText(context, QStringLiteral("The referral service"),
                                      QStringLiteral("Perkhidmatan rujukan")),
                             isMalay(context));
}

}  // namespace

// The initialisers run in the order of the fields in the class: error_ must stay declared before
// errorMessage_, which takes it as its parent.
ReferralCard::ReferralCard(ProviderScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      layout_(new QVBoxLayout(this)),
      loading_(makeCard("card", this)),
      error_(makeCard("card", this)),
      errorMessage_(new QLabel(error_)) {
    setObjectName(QStringLiteral("referralCard"));
    layout_->setContentsMargins(0, 0, 0, 0);

    auto* loadingRow = new QHBoxLayout(loading_);
    loadingRow->setContentsMargins(16, 16, 16, 16);
    loadingRow->setSpacing(12);
    loadingRow->addWidget(new BusySpinner(18, 2, loading_));
    loadingRow->addWidget(new QLabel(QStringLiteral("Loading referral info..."), loading_), 1);
    layout_->addWidget(loading_);

    auto* errorColumn = new QVBoxLayout(error_);
    errorColumn->setContentsMargins(16, 16, 16, 16);
    errorColumn->addWidget(new CardHeading(QStringLiteral("card_giftcard"), QStringLiteral("Refer friends"),
                                           AppTheme::current().onSurface, error_));
    errorMessage_->setObjectName(QStringLiteral("referralError"));
    errorMessage_->setWordWrap(true);
    referralStyle::colour(errorMessage_, AppTheme::current().error);
    errorColumn->addWidget(errorMessage_);
    auto* retry = new QPushButton(MaterialIcons::icon(QStringLiteral("refresh"), AppTheme::current().primary),
                                  QStringLiteral("Retry"), error_);
    retry->setObjectName(QStringLiteral("retryReferral"));
    connect(retry, &QPushButton::clicked, this, [this] {
        // Null until the second listener below has delivered the notifier.
        if (info_) {
            info_->retry();
        }
    });
    errorColumn->addWidget(retry, 0, Qt::AlignRight);
    layout_->addWidget(error_);

    // The listeners are registered last because refresh works on the widgets built above.
    scope.listen(cachedReferralProvider, this,
                 std::function<void(CachedReferralNotifier&)>([this](auto& cache) {
                     cache_ = &cache;
                     refresh();
                 }));
    scope.listen(referralInfoProvider, this, std::function<void(ReferralInfoNotifier&)>([this](auto& info) {
                     info_ = &info;
                     refresh();
                 }));
}

// Waits until both notifiers are known, then tries the cases in order of precedence.
void ReferralCard::refresh() {
    if (!cache_ || !info_) {
        return;
    }
    // Only this account's copy: after a switch of accounts the previous shop's code never shows.
    std::optional<CachedReferral> cached = cache_->state();
    // The notifier's e-mail is optional, and an empty optional equals no text: until the e-mail is
    // known, the stored copy is held back too.
    if (cached && cached->email != info_->email()) {
        cached.reset();
    }
    const ReferralInfoState& state = info_->state();
    // A delivered answer of no referral wins over a stored copy.
    if (state.hasValue() && !state.value()) {
        showOnly(nullptr);
    } else if (state.hasValue()) {
        // The time comes from the stored copy of this account; without one, the current time
        // stands in.
        showView(*state.value(), cached ? cached->updatedAt : appClock().now());
    } else if (cached) {
        // Reached while loading and also after a failure, so a stored copy takes precedence over
        // the error card.
        showView(cached->info, cached->updatedAt);
    } else if (state.hasError()) {
        showError(state.error());
    } else {
        showOnly(loading_);
    }
}

void ReferralCard::showOnly(QWidget* content) {
    setVisible(content != nullptr);
    loading_->setVisible(content == loading_);
    error_->setVisible(content == error_);
    // deleteLater leaves the destruction to the event loop, so a handler still running inside the
    // view can finish. The pointer is cleared at once, so that the next showView builds a new view
    // instead of reusing the dying one.
    if (view_ && content != view_) {
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
    }
}

void ReferralCard::showView(const ReferralInfo& info, const QDateTime& updatedAt) {
    // A view already on show is kept and only refilled, so its payout form survives a refresh.
    if (!view_) {
        view_ = new ReferralView(scope_, this);
        layout_->addWidget(view_);
    }
    view_->setContent(info, updatedAt);
    showOnly(view_);
}

void ReferralCard::showError(std::exception_ptr error) {
    errorMessage_->setText(failureText(error, this));
    showOnly(error_);
}
