// A profile's image screen over 200 photographs of 4000 × 3000 pixels.
//   The first paint (the list with its tiles, thumbnails still decoding) must come within 300 ms of
//   opening the screen, with no thumbnail cached yet; scrolling a page must stay a fast repaint.
#include "data/AppDatabase.h"
#include "data/DatabaseProvider.h"
#include "orders/images/ImageListScreen.h"
#include "platform/ThumbnailCache.h"
#include "platform/core/ProviderScope.h"

#include "support/ShopBenchRun.h"

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int pictureCount = 200;
constexpr std::int64_t profileId = 1;

// Set by the first lambda in main. Both benchmarks dereference scope, so that lambda has to run
// before either of them.
QDir folder;
ProviderScope* scope = nullptr;
// The mean over the iterations, unlike slowestScrollMs, which keeps the single worst scroll.
double firstPaintMs = 0;
double slowestScrollMs = 0;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One photograph-sized JPEG, copied under as many names: every row has a file of its own to decode.
void writePictures(AppDatabase& db) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkCyan);
    gradient.setColorAt(1, Qt::darkRed);
    painter.fillRect(photo.rect(), gradient);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString first = folder.filePath("img_0.jpg");
    photo.save(first, "jpeg", 92);

    Connection& connection = db.connection();
    // One transaction around all the inserts, so SQLite commits once and not for each of the 200
    // picture rows.
    connection.execute("BEGIN;");
    // The image rows and both benchmarks name customer 1 and profile 1 outright instead of asking
    // for the ids given here, so these must be the first rows of their tables.
    connection.run("INSERT INTO customers (full_name, phone, created_at) VALUES ('Aisyah', '60123456789', 1);", {});
    connection.run("INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'Main', 'female');", {});
    for (int i = 0; i < pictureCount; ++i) {
        const QString path = folder.filePath(QStringLiteral("img_%1.jpg").arg(i));
        // Picture 0 is the file just saved; only 1 to 199 are copies of it.
        if (i > 0) {
            QFile::copy(first, path);
        }
        connection.run("INSERT INTO image_metadata (customer_id, profile_id, type, file_name) VALUES (1, ?, 'design', ?);",
                       {profileId, path});
    }
    connection.execute("COMMIT;");
}

// Runs the event loop in slices of at most 5 ms until the list is visible with all 200 rows. After
// 10 seconds it gives up and returns the list as it stands.
QAbstractItemView* waitForFullList(QWidget* screen) {
    auto* list = screen->findChild<QAbstractItemView*>(QStringLiteral("imageList"));
    const QDeadlineTimer limit(10000);
    while (!limit.hasExpired() && !(list->isVisible() && list->model()->rowCount() == pictureCount)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return list;
}

void BM_ProfileImagesFirstPaint(benchmark::State& state) {
    double totalMs = 0;
    for (auto _ : state) {
        // A cache of its own each time: nothing decoded before.
        ThumbnailCache cold;
        // Declared after the cache, so it is undone before the cache it points to is destroyed.
        const ProgramInstance<ThumbnailCache>::ScopedOverride useCold(cold);
        const auto start = Clock::now();
        auto* screen = new ProfileImagesScreen(*scope, 1, profileId, QStringLiteral("Aisyah"),
                                               QStringLiteral("Main"), nullptr);
        screen->resize(1200, 800);
        screen->show();
        waitForFullList(screen);
        // Renders the whole screen at once, so the painting falls inside the measured time whether
        // or not a paint event has come yet.
        screen->grab();
        // Taken before the delete: tearing the screen down counts in the library's own time for
        // the iteration, but not in firstPaintMs.
        totalMs += millisecondsSince(start);
        delete screen;
    }
    firstPaintMs = totalMs / double(state.iterations());
}
BENCHMARK(BM_ProfileImagesFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProfileImagesScrollPage(benchmark::State& state) {
    auto* screen = new ProfileImagesScreen(*scope, 1, profileId, std::nullopt, std::nullopt, nullptr);
    screen->resize(1200, 800);
    screen->show();
    QAbstractItemView* list = waitForFullList(screen);
    QScrollBar* bar = list->verticalScrollBar();
    for (auto _ : state) {
        const auto start = Clock::now();
        const int next = bar->value() + bar->pageStep();
        // Starts again at the top once a full page no longer fits: with a maximum of 1000 and a
        // page of 300, 900 leads to 1200 and so to 0.
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->viewport()->grab();
        // Inside the timed span, so events that queued up meanwhile count towards this scroll.
        QCoreApplication::processEvents();
        slowestScrollMs = std::max(slowestScrollMs, millisecondsSince(start));
    }
    delete screen;
}
BENCHMARK(BM_ProfileImagesScrollPage)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    return runShopBenchmarks(
        argc, argv,
        [](ProviderScope& providers, const QDir& shopFolder) {
            folder = shopFolder;
            scope = &providers;
            writePictures(providers.read(databaseProvider));
        },
        [] {
            std::printf("\n%d pictures of 4000 x 3000 on one profile\n", pictureCount);
            // A miss only changes the printed word; the exit code is whatever runShopBenchmarks
            // returns. Exactly 300 ms already counts as too slow.
            std::printf("first paint      %8.1f ms  (goal < 300 ms)  %s\n", firstPaintMs, firstPaintMs < 300 ? "ok" : "TOO SLOW");
            std::printf("slowest scroll   %8.1f ms  (one page, thumbnails decoding meanwhile)\n", slowestScrollMs);
        });
}
