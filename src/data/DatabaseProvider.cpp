/*
 * The wipe goes through the scope's own database, the one its live queries watch.
 */
#include "data/DatabaseProvider.h"

#include "platform/core/ProviderScope.h"

const Provider<AppDatabase> databaseProvider{
    "databaseProvider", [](ProviderScope&) { return std::make_unique<AppDatabase>(); }};

void wipeAllTables(ProviderScope& scope) { scope.read(databaseProvider).wipeAllTables(); }
