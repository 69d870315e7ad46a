/*
 * Lays out the referral record as one card, from the terms and the code down to the statistics and
 * the payout form. The constructor builds the widgets without values; setContent fills them and
 * can be called again for a newer record. It also keeps a copy of the record, which the copy and
 * share buttons read when clicked, so they act on what is on show.
 */
#include "directory/referral/ReferralView.h"

#include "directory/referral/LabelValueRow.h"
#include "directory/referral/PayoutDetailsForm.h"
#include "directory/referral/ReferralFormat.h"
#include "directory/referral/ReferralStyle.h"
#include "documents/ShareService.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"
#include "ui/theme/Divider.h"
#include "ui/widgets/IconToolButton.h"
#include "ui/widgets/SnackbarHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* actionButton(const char* objectName, const QString& icon, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(MaterialIcons::icon(icon, AppTheme::current().primary), text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

// Adds the row to the column itself, so the order of the calls is the order on screen. The row is
// returned because setContent needs it later to set the value.
LabelValueRow* statRow(const char* objectName, const QString& label, QVBoxLayout* column, QWidget* parent) {
    auto* row = new LabelValueRow(label, parent);
    row->setObjectName(QString::fromLatin1(objectName));
    column->addWidget(row);
    return row;
}

}  // namespace

// Fonts and colours are taken from the theme once, here; setContent renews only texts and
// visibility.
ReferralView::ReferralView(ProviderScope& scope, QWidget* parent)
    : QFrame(parent),
      terms_(new QLabel(this)),
      suspended_(new QLabel(QStringLiteral("Status: Suspended"), this)),
      shareLink_(new QLabel(this)),
      lastUpdated_(new QLabel(this)) {
    setObjectName(QStringLiteral("card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    // No automatic spacing: each gap is added by hand, so gaps can differ and one can vanish
    // together with its line.
    column->setSpacing(0);

    column->addWidget(new CardHeading(QStringLiteral("card_giftcard"),
                                      QStringLiteral("Kongsi & Dapat Komisen!"),
                                      AppTheme::current().onSurface, this));
    column->addSpacing(8);
    terms_->setObjectName(QStringLiteral("referralTerms"));
    terms_->setWordWrap(true);
    column->addWidget(terms_);
    column->addSpacing(12);

    suspended_->setObjectName(QStringLiteral("referralSuspended"));
    suspended_->setFont(referralStyle::weighted(font(), QFont::DemiBold));
    referralStyle::colour(suspended_, AppTheme::current().error);
    // The gap below goes with the line when it is hidden.
    suspended_->setContentsMargins(0, 0, 0, 12);
    column->addWidget(suspended_);

    auto* codeRow = new QHBoxLayout;
    QFont codeFont = referralStyle::title(font());
    codeFont.setFamily(QStringLiteral("monospace"));
    // The hint lets Qt pick another fixed-width font where no family of that name exists.
    codeFont.setStyleHint(QFont::Monospace);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    code_ = new LabelValueRow(QStringLiteral("Kod Rujukan Anda"), this, codeFont);
    code_->setObjectName(QStringLiteral("referralCode"));
    codeRow->addWidget(code_, 1);
    QToolButton* copyCode = iconToolButton(QStringLiteral("copyReferralCode"), QStringLiteral("content_copy"),
                                           QStringLiteral("Copy code"), this);
    // The handler reads info_ at the click. Capturing the code here would keep an empty text,
    // since no record has been set yet.
    connect(copyCode, &QToolButton::clicked, this,
            [this] { copyToClipboard(info_.code, QStringLiteral("Referral code copied")); });
    codeRow->addWidget(copyCode);
    column->addLayout(codeRow);
    column->addSpacing(8);

    shareLink_->setObjectName(QStringLiteral("referralShareLink"));
    // Replaces the label's interaction flags: the link can be marked with the mouse, but a click
    // does not open it.
    shareLink_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shareLink_->setFont(referralStyle::small(font()));
    referralStyle::colour(shareLink_, referralStyle::linkGreen());
    column->addWidget(shareLink_);
    column->addSpacing(12);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    QPushButton* share =
        actionButton("shareReferralLink", QStringLiteral("share"), QStringLiteral("Share"), this);
    connect(share, &QPushButton::clicked, this,
            [this] { startTask(shareService().shareText(this, info_.shareUrl)); });
    QPushButton* copyLink =
        actionButton("copyShareLink", QStringLiteral("link"), QStringLiteral("Copy link"), this);
    connect(copyLink, &QPushButton::clicked, this,
            [this] { copyToClipboard(info_.shareUrl, QStringLiteral("Link copied")); });
    // Equal stretch factors share the width evenly between the two buttons.
    actions->addWidget(share, 1);
    actions->addWidget(copyLink, 1);
    column->addLayout(actions);
    column->addSpacing(16);

    auto* statsTitle = new QLabel(QStringLiteral("Statistik Anda"), this);
    statsTitle->setFont(referralStyle::smallTitle(font()));
    column->addWidget(statsTitle);
    lastUpdated_->setObjectName(QStringLiteral("referralLastUpdated"));
    lastUpdated_->setFont(referralStyle::small(font()));
    referralStyle::colour(lastUpdated_, AppTheme::current().onSurfaceVariant);
    lastUpdated_->setContentsMargins(0, 2, 0, 0);
    column->addWidget(lastUpdated_);
    column->addSpacing(8);
    totalReferrals_ = statRow("totalReferrals", QStringLiteral("Rujukan berjaya"), column, this);
    pendingCommission_ = statRow("pendingCommission", QStringLiteral("Komisen pending"), column, this);
    paidCommission_ = statRow("paidCommission", QStringLiteral("Sudah dibayar"), column, this);
    totalCommission_ = statRow("totalCommission", QStringLiteral("Jumlah komisen"), column, this);

    column->addSpacing(16);
    column->addWidget(makeDivider(this));
    column->addSpacing(12);
    // The form lives and dies with this view. It is given the scope but not the record, and
    // setContent does not touch it.
    column->addWidget(new PayoutDetailsForm(scope, this));
}

void ReferralView::setContent(const ReferralInfo& info, const QDateTime& updatedAt) {
    // Copied because the buttons need the record long after this call, when the caller's reference
    // may no longer be valid.
    info_ = info;
    const ReferralProgram& program = info.program;
    // Both values go into a single arg call, which does not search inserted text for further place
    // markers; that matters as the values can contain a percent sign themselves. A "percent"
    // discount of 10 and a commission of another type worth 5 read "10%" and "RM 5.00".
    terms_->setText(
        QStringLiteral("Kongsi dengan rakan \u2014 mereka dapat diskaun %1, anda dapat komisen %2 untuk "
                       "setiap pembelian.")
            .arg(formatRewardValue(program.discountType, program.discountValue),
                 formatRewardValue(program.commissionType, program.commissionValue)));
    // The wording is fixed, so each status other than "active" brings up this same line. Hiding it
    // also removes its bottom margin, and the code row moves up.
    suspended_->setVisible(!isReferralActive(info));
    code_->setValue(info.code);
    shareLink_->setText(info.shareUrl);
    // The language is asked for on each call, so a refill uses the current one.
    lastUpdated_->setText(lastUpdatedText(updatedAt, isMalay(this), prefers24HourTime()));
    totalReferrals_->setValue(QString::number(info.stats.totalReferrals));
    // The amounts are in sen: 1250 shows as "RM 12.50".
    pendingCommission_->setValue(QStringLiteral("RM ") + formatSen(info.stats.pendingCommissionSen));
    paidCommission_->setValue(QStringLiteral("RM ") + formatSen(info.stats.paidCommissionSen));
    // The total as the service gave it, not a sum of the two amounts above.
    totalCommission_->setValue(QStringLiteral("RM ") + formatSen(info.stats.totalCommissionSen));
}

// The text goes to the clipboard exactly as received, with no trimming, and the snackbar tells the
// user that the copy was made.
void ReferralView::copyToClipboard(const QString& text, const QString& message) {
    QGuiApplication::clipboard()->setText(text);
    showSnackbar(this, message);
}
