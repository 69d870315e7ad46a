#pragma once

#include "directory/map/MapTileSource.h"
#include "platform/core/Provider.h"

// The one tile source of the program, configured from AppConfig, its disk cache in the application
// data folder.
extern const Provider<MapTileSource> mapTileSourceProvider;
