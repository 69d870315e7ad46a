#pragma once

#include "directory/ServiceError.h"
#include "platform/core/AppError.h"

#include <optional>

// The referral record could not be had; the text is shown on the card.
class ReferralError : public AppError {
public:
    using AppError::AppError;
    const QString& message() const { return text(); }
};

// The service has switched the programme off.
class ReferralUnavailableError : public ReferralError {
public:
    using ReferralError::ReferralError;
};

// Sending the payout details failed; the details stay stored locally.
class PayoutSyncError : public ServiceError {
public:
    using ServiceError::ServiceError;
};
