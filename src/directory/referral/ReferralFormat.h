#pragma once

#include "directory/referral/ReferralInfo.h"

#include <QDateTime>
#include <QString>

// Sen as ringgit with two decimals, no grouping: 150 gives "1.50", -150 gives "-1.50".
QString formatSen(qint64 sen);
// A percentage ("10%", "12.5%") for the types "percent" and "percentage" in any case, otherwise
// ringgit ("RM 5.00").
QString formatRewardValue(const QString& type, double value);
// The status is "active" in any case; blanks count against it.
bool isReferralActive(const ReferralInfo& info);
// The platform's time format asks for the 24-hour clock.
bool prefers24HourTime();
// "Last updated: " or "Kemaskini terakhir: ", the full date and the time of day in that language.
QString lastUpdatedText(const QDateTime& updatedAt, bool malay, bool use24Hour);
