#include "directory/LinkedAccount.h"

namespace {

// The Google account link is not wired in yet: no account is linked, so no credential can be had
// and the directory and referral calls say so instead of sending anything.
class NoLinkedAccount : public LinkedAccount {
public:
    std::optional<QString> linkedEmail() const override { return std::nullopt; }
    QCoro::Task<std::optional<AccountCredential>> currentCredential() override { co_return std::nullopt; }
};

}  // namespace

const Provider<LinkedAccount> linkedAccountProvider{
    "linkedAccountProvider", [](ProviderScope&) -> std::unique_ptr<LinkedAccount> {
        return std::make_unique<NoLinkedAccount>();
    }};
