#pragma once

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
class PayoutSyncError : public AppError {
public:
    explicit PayoutSyncError(const QString& message, std::optional<int> statusCode = std::nullopt,
                             std::optional<QString> code = std::nullopt)
        : AppError(message), statusCode_(statusCode), code_(std::move(code)) {}

    const QString& message() const { return text(); }
    std::optional<int> statusCode() const { return statusCode_; }
    const std::optional<QString>& code() const { return code_; }

private:
    std::optional<int> statusCode_;
    std::optional<QString> code_;
};
