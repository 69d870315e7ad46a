#pragma once

#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QString>

// The customer list's search text as typed (untrimmed). It lives as long as the provider scope, so
// the search is still there when the user comes back to the list.
extern const Provider<StateNotifier<QString>> customerSearchQueryProvider;
