#include "directory/LinkedAccount.h"

#include <stdexcept>

// Whoever builds the program's provider scope plugs its account link in (the shell uses the Google
// link); a scope without one is a programming error, not an account that is merely not linked.
const Provider<LinkedAccount> linkedAccountProvider{
    "linkedAccountProvider", [](ProviderScope&) -> std::unique_ptr<LinkedAccount> {
        throw std::logic_error("linkedAccountProvider: this provider scope was given no account link");
    }};
