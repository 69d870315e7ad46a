#pragma once

#include "directory/ServiceJson.h"
#include "directory/referral/ReferralInfo.h"
#include "platform/core/AppError.h"

// A referral answer that lacks a part the card needs; the text names the part.
class ReferralFormatError : public AppError {
public:
    using AppError::AppError;
};

// Reads the body of a referral answer; throws ReferralFormatError at the first missing part.
ReferralInfo readReferralInfo(const Json& object);

// A whole number; a real one rounded (halves away from zero), a text parsed as a whole number;
// 0 for anything else, a missing value included.
qint64 readWholeNumber(const Json* value);
// A number as it is; a text as a whole or real number; 0 for anything else.
double readNumber(const Json* value);
