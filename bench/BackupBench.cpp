// "Run backup now" and "Restore latest" on a shop of 10,000 customers and 50,000 orders, against the
// fake Drive on 127.0.0.1, as the user waits: from the click until the event loop is idle again, with
// the longest time the loop was held up meanwhile (how long the window could not repaint or take a
// click). Beside them, from the same run, the floors: a plain copy of the database file with fsync,
// and the Drive requests a backup is made of, sent plainly to the same fake Drive: the streamed upload
// of that file, the settings document put in place and the backups listed again.
#include "cloud/backup/BackupController.h"
#include "cloud/backup/SettingsExport.h"
#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/FakeDriveServer.h"
#include "support/FakeGoogleSignIn.h"
#include "support/FigureReport.h"
#include "support/IdleTimer.h"
#include "support/ShopFile.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int customerCount = 10000;
constexpr int orderCount = 50000;
constexpr int runs = 5;
constexpr double backupEventGoalMs = 50;
constexpr double restoreEventGoalMs = 100;
constexpr double backupTotalGoalFactor = 3;

double msOf(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// The longest the event loop went without turning while it lives: a timer that should fire every
// millisecond notes each gap between its calls.
class FreezeMeter {
public:
    FreezeMeter() {
        ticks_.setInterval(1);
        ticks_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            longestMs_ = std::max(longestMs_, msOf(sinceLast_));
            sinceLast_.restart();
        });
        sinceLast_.start();
        ticks_.start();
    }
    double longestMs() const { return std::max(longestMs_, msOf(sinceLast_)); }

private:
    QTimer ticks_;
    QElapsedTimer sinceLast_;
    double longestMs_ = 0;
};

QCoro::Task<> markDone(QCoro::Task<> task, bool& done) {
    co_await std::move(task);
    done = true;
}

// Starts the task and turns a plain event loop until it has ended and the loop falls idle.
void runUntilDone(std::function<QCoro::Task<>()> start) {
    bool done = false;
    markDone(start(), done);
    runUntilIdleWith([&done] { return done; });
}

struct Run {
    double totalMs = 0;
    double longestEventMs = 0;
};

Run measure(const std::function<QCoro::Task<>()>& start) {
    QElapsedTimer total;
    total.start();
    const FreezeMeter meter;
    runUntilDone(start);
    return {msOf(total), meter.longestMs()};
}

// cp and fsync of the database file: the plainest way to a copy of it on disk.
double copyWithFsyncMs(const QString& database) {
    const QString copy = database + QStringLiteral(".floor");
    QFile::remove(copy);
    QElapsedTimer timer;
    timer.start();
    QFile::copy(database, copy);
    QFile written(copy);
    written.open(QIODevice::ReadWrite);
    ::fsync(written.handle());
    written.close();
    const double ms = msOf(timer);
    QFile::remove(copy);
    return ms;
}

double plainDriveRequestsMs(DriveStorageService& storage, const QString& database) {
    QFile file(database);
    file.open(QIODevice::ReadOnly);
    const QByteArray settings = exportSettingsDocument().document;
    QElapsedTimer timer;
    timer.start();
    runUntilDone([&storage, &file, &settings]() -> QCoro::Task<> {
        co_await storage.uploadToBackups(file, QStringLiteral("plain-upload.sqlite"));
        co_await storage.replaceSettings(settings);
        co_await storage.listBackups();
    });
    return msOf(timer);
}

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void printSpread(const char* what, const Spread& spread) {
    std::printf("  %-28s min %8.1f  median %8.1f  max %8.1f ms\n", what, spread.min, spread.median, spread.max);
}

std::vector<double> totalsOf(const std::vector<Run>& measured) {
    std::vector<double> totals;
    for (const Run& run : measured) {
        totals.push_back(run.totalMs);
    }
    return totals;
}

// Prints the runs of one operation; true when every event was under the goal.
bool report(const char* name, const std::vector<Run>& measured, double eventGoalMs) {
    std::vector<double> events;
    for (const Run& run : measured) {
        events.push_back(run.longestEventMs);
    }
    const Spread eventSpread = spreadOf(events);
    const bool met = eventSpread.max < eventGoalMs;
    std::printf("%s\n", name);
    printSpread("total", spreadOf(totalsOf(measured)));
    printSpread("longest event", eventSpread);
    std::printf("  goal: every event under %.0f ms: %s (load %s)\n", eventGoalMs, met ? "met" : "MISSED",
                qPrintable(machineLoad()));
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt's own event dispatcher, which says exactly when it is about to wait (IdleTimer.h).
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TavroselApplication app(argc, argv);
    TempPreferences preferences;
    TempAppPaths paths;
    FakeGoogleSignIn signIn;
    FakeDriveServer drive;
    signIn.config().driveApiOrigin = drive.baseUrl();
    const QString database = QDir(paths.documents()).filePath(QStringLiteral("seamdesk.sqlite"));
    QDir().mkpath(paths.documents());
    writeShopFile(database, customerCount, orderCount);
    ProviderScope scope;

    runUntilDone([&scope]() -> QCoro::Task<> { co_await scope.read(googleAuthProvider).link(); });
    GoogleSignInService& service = scope.read(googleSignInServiceProvider);
    runUntilDone([&service]() -> QCoro::Task<> { co_await service.requestDriveFileAccess(); });
    drive.acceptOnly(signIn.google.currentAccessToken());

    BackupController& controller = scope.read(backupControllerProvider);
    DriveStorageService& storage = scope.read(driveStorageServiceProvider);
    std::vector<Run> backups;
    std::vector<Run> restores;
    std::vector<double> copyFloors;
    std::vector<double> uploadFloors;
    std::vector<double> backupAllowed;
    for (int run = 0; run < runs; ++run) {
        backups.push_back(measure([&controller] { return controller.runBackup(); }));
        restores.push_back(measure([&controller]() -> QCoro::Task<> { co_await controller.restoreLatest(); }));
        copyFloors.push_back(copyWithFsyncMs(database));
        uploadFloors.push_back(plainDriveRequestsMs(storage, database));
        backupAllowed.push_back(backupTotalGoalFactor * copyFloors.back() + uploadFloors.back());
    }
    const bool failed = controller.state().lastError.has_value();

    std::printf("%d customers, %d orders: %.1f MB, %d runs\n", customerCount, orderCount,
                double(QFileInfo(database).size()) / 1e6, runs);
    printSpread("floor: cp + fsync", spreadOf(copyFloors));
    printSpread("floor: plain Drive requests", spreadOf(uploadFloors));
    bool backupMet = report("backup", backups, backupEventGoalMs);
    // Judged as the other benches judge a figure: by the median of the rounds' ratios.
    backupMet = reportAgainstFloor(QStringLiteral("backup total against 3 x cp + fsync + Drive requests"),
                                   totalsOf(backups), backupAllowed, 1.0) &&
                backupMet;
    const bool restoreMet = report("restore (until the restart)", restores, restoreEventGoalMs);
    if (failed) {
        std::printf("the last run failed: %s\n", qPrintable(*controller.state().lastError));
    }
    return !failed && backupMet && restoreMet ? 0 : 1;
}
