// "Run backup now" and "Restore latest" on a shop of 10,000 customers and 50,000 orders, against the fake Drive on 127.0.0.1, as the user waits: from the click until the
// controller is done, beside a plain file copy of the same database as the floor. The longest
// time the event loop was held up meanwhile is the longest the window froze (goal < 100 ms).
#include "cloud/backup/BackupController.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeDriveServer.h"
#include "support/FakeGoogleSignIn.h"
#include "support/ShopFile.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int customerCount = 10000;
constexpr int orderCount = 50000;
constexpr int runs = 5;
constexpr double freezeGoalMs = 100;

double msOf(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// The longest the event loop went without turning while it runs: a timer that should fire every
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

struct Figure {
    double waitMs = 0;
    double freezeMs = 0;
};

Figure median(std::vector<Figure> figures) {
    std::sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) { return a.waitMs < b.waitMs; });
    return figures[figures.size() / 2];
}

template <class T>
Figure measure(const std::function<QCoro::Task<T>()>& start) {
    std::vector<Figure> figures;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer wait;
        wait.start();
        const FreezeMeter meter;
        waitForTask(start(), 600000);
        figures.push_back({msOf(wait), meter.longestMs()});
    }
    return median(figures);
}

double plainCopyMs(const QString& database) {
    std::vector<Figure> copies;
    const QString copy = database + QStringLiteral(".copy");
    for (int run = 0; run < runs; ++run) {
        QFile::remove(copy);
        QElapsedTimer timer;
        timer.start();
        QFile::copy(database, copy);
        copies.push_back({msOf(timer), 0});
    }
    QFile::remove(copy);
    return median(copies).waitMs;
}

void print(const char* name, const Figure& figure, double floorMs) {
    std::printf("%-16s median %9.1f ms  (%5.1f x the plain copy)  longest freeze %7.1f ms  %s\n", name,
                figure.waitMs, figure.waitMs / floorMs, figure.freezeMs,
                figure.freezeMs < freezeGoalMs ? "ok" : "FREEZES");
}

}  // namespace

int main(int argc, char** argv) {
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

    waitForTask(scope.read(googleAuthProvider).link(), 60000);
    GoogleSignInService& service = scope.read(googleSignInServiceProvider);
    waitForTask(service.requestDriveFileAccess(), 60000);
    drive.acceptOnly(signIn.google.currentAccessToken());

    BackupController& controller = scope.read(backupControllerProvider);
    const Figure backup = measure<void>([&] { return controller.runBackup(); });
    const Figure restore = measure<RestoreOutcome>([&] { return controller.restoreLatest(); });
    const double floor = plainCopyMs(database);
    const bool failed = controller.state().lastError.has_value();

    std::printf("%d customers, %d orders: %.1f MB\n", customerCount, orderCount,
                double(QFileInfo(database).size()) / 1e6);
    std::printf("%-16s median %9.1f ms\n", "plain file copy", floor);
    print("backup", backup, floor);
    print("restore", restore, floor);
    if (failed) {
        std::printf("the last run failed: %s\n", qPrintable(*controller.state().lastError));
    }
    return !failed && backup.freezeMs < freezeGoalMs && restore.freezeMs < freezeGoalMs ? 0 : 1;
}
