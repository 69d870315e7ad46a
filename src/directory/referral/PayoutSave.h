#pragma once

#include "directory/referral/PayoutDetails.h"

#include <QCoroTask>
#include <QString>

class PayoutDetailsStore;
class ReferralApiClient;

// Stores the details under the e-mail, then sends them to the service; the message that tells the
// user which of the two steps worked. Never throws: the local copy stays whatever the service says.
QCoro::Task<QString> storeAndSendPayoutDetails(const PayoutDetailsStore& store, ReferralApiClient& client,
                                               PayoutDetails details, QString email);
