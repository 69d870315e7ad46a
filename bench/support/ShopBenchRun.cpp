/*
 * Sets up an application and a provider scope over a temporary database, then prepares the data,
 * runs the benchmarks and reports, with scope and folder alive throughout.
 */
#include "ShopBenchRun.h"

#include "data/DatabaseProvider.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int runShopBenchmarks(int argc, char** argv, const std::function<void(ProviderScope&, const QDir&)>& prepare,
                      const std::function<void()>& report) {
    // Qt chooses its platform plugin while the application is constructed, so this has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TavroselApplication app(argc, argv);
    QTemporaryDir dir;
    const QString databasePath = QDir(dir.path()).filePath(QStringLiteral("seamdesk.sqlite"));
    ProviderScope providers;
    providers.overrideWith(databaseProvider,
                           [databasePath](ProviderScope&) { return new AppDatabase([databasePath] { return databasePath; }); });
    prepare(providers, QDir(dir.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}
