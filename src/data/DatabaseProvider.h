#pragma once

#include "data/AppDatabase.h"
#include "platform/core/Provider.h"

class ProviderScope;

// The one database of the provider scope; disposing the scope closes it.
extern const Provider<AppDatabase> databaseProvider;

// Empties the seven tables in one transaction (the danger zone's wipe). Live queries on every table
// run again; ids and the quotation sequence continue after the old ones.
void wipeAllTables(ProviderScope& scope);
