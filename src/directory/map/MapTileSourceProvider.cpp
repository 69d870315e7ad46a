#include "directory/map/MapTileSourceProvider.h"

#include "platform/core/AppConfig.h"
#include "platform/core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

const Provider<MapTileSource> mapTileSourceProvider("mapTileSourceProvider", [](ProviderScope&) {
    const AppConfig& config = appConfig();
    // Tile servers ask to be told who fetches; the identifier ends the User-Agent in parentheses.
    const QString userAgent =
        QStringLiteral("Tavrosel/%1 (%2)").arg(QCoreApplication::applicationVersion(), config.applicationIdentifier);
    return std::make_unique<MapTileSource>(config.tileServerBaseUrl, userAgent,
                                           QDir(appPaths().applicationDataFolder()).filePath("map_tiles"));
});
