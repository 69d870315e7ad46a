#pragma once

#include "directory/LinkedAccount.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The e-mail the referral programme works with: the linked account's, else the credential's;
// trimmed and in lower case, none when there is none.
QCoro::Task<std::optional<QString>> resolveReferralEmail(LinkedAccount& account);
