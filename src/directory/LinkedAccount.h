#pragma once

#include "directory/AccountCredential.h"
#include "platform/core/ChangeNotifier.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// What the directory and the referral programme need of the linked Google account. changed() is
// emitted whenever the link state changes.
class LinkedAccount : public ChangeNotifier {
public:
    // The e-mail of the linked account; none while no account is linked.
    virtual std::optional<QString> linkedEmail() const = 0;
    // The credential for the product web service; none when no account is linked or its proof of
    // identity cannot be had.
    virtual QCoro::Task<std::optional<AccountCredential>> currentCredential() = 0;
};

extern const Provider<LinkedAccount> linkedAccountProvider;
