#pragma once

#include "directory/LinkedAccount.h"
#include "directory/ProductService.h"
#include "directory/referral/PayoutDetails.h"
#include "directory/referral/ReferralFetchResult.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

// How long each referral call may take.
struct ReferralTimeLimits {
    std::chrono::milliseconds fetch = std::chrono::seconds(10);
    // Each of the two payout requests.
    std::chrono::milliseconds payout = std::chrono::seconds(10);
};

// The referral programme's two calls to the product web service.
class ReferralApiClient {
public:
    ReferralApiClient(QString baseUrl, LinkedAccount& account, ReferralTimeLimits limits = {});
    ~ReferralApiClient();

    // The record for an e-mail; never throws, every failure is a result. Sends no credential.
    QCoro::Task<ReferralFetchResult> fetchReferral(QString email);
    // Sends the details with the credential; throws PayoutSyncError.
    QCoro::Task<> syncPayoutDetails(PayoutDetails details, QString email);

    using Call = productService::ServiceCall<ReferralTimeLimits>;

private:
    Call call() const { return {baseUrl_, limits_, http_}; }

    QString baseUrl_;
    LinkedAccount& account_;
    ReferralTimeLimits limits_;
    std::shared_ptr<HttpClient> http_;
};

extern const Provider<ReferralApiClient> referralApiClientProvider;
