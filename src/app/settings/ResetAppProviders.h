#pragma once

class ProviderScope;

// Drops the providers that hold preferences or account state, in a fixed order, so each is made
// afresh from the (now empty) preference store at its next use. The database and the repositories
// stay.
void resetAppProviders(ProviderScope& scope);
