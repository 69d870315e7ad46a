#pragma once

#include "directory/referral/ReferralInfo.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <exception>

class CachedReferralNotifier;
class ProviderScope;
class QLabel;
class QVBoxLayout;
class ReferralInfoNotifier;
class ReferralView;

// The referral section of the account screen: the referral record when there is one, the stored
// copy of this account while a request runs or after it fails, a small busy card or an error card
// with Retry otherwise; no room at all when the account has no referral.
class ReferralCard : public QWidget {
    Q_OBJECT
public:
    ReferralCard(ProviderScope& scope, QWidget* parent);

private:
    void refresh();
    void showOnly(QWidget* content);
    void showView(const ReferralInfo& info, const QDateTime& updatedAt);
    void showError(std::exception_ptr error);

    ProviderScope& scope_;
    CachedReferralNotifier* cache_ = nullptr;
    ReferralInfoNotifier* info_ = nullptr;
    QVBoxLayout* layout_;
    QWidget* loading_;
    QWidget* error_;
    QLabel* errorMessage_;
    // Made anew whenever it comes back after other content, so its payout form loads afresh.
    QPointer<ReferralView> view_;
};
