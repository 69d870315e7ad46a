#pragma once

#include "directory/referral/ReferralInfo.h"

#include <QDateTime>
#include <QFrame>

class LabelValueRow;
class PayoutDetailsForm;
class ProviderScope;
class QLabel;

// The shop's referral code and link with copy and share actions, the programme's terms, the
// commission figures and, last, the payout details form. The form is made once with the view and
// keeps its state while the view is updated.
class ReferralView : public QFrame {
    Q_OBJECT
public:
    ReferralView(ProviderScope& scope, QWidget* parent);

    // updatedAt: when the record was stored, shown as the last update.
    void setContent(const ReferralInfo& info, const QDateTime& updatedAt);

private:
    void copyToClipboard(const QString& text, const QString& message);

    ReferralInfo info_;
    QLabel* terms_;
    QLabel* suspended_;
    LabelValueRow* code_;
    QLabel* shareLink_;
    QLabel* lastUpdated_;
    LabelValueRow* totalReferrals_;
    LabelValueRow* pendingCommission_;
    LabelValueRow* paidCommission_;
    LabelValueRow* totalCommission_;
};
