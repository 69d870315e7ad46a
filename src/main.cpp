#include "app/errors/ErrorHooks.h"
#include "app/shell/MainWindow.h"
#include "cloud/backup/BackupWorkFile.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "platform/SingleCopyGuard.h"
#include "platform/TavroselApplication.h"
#include "platform/core/AppConfig.h"
#include "platform/core/InterruptedWrites.h"

#include <QCoroTask>
#include <QIcon>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

namespace {

// Runs a start-up step to its end before anything else starts. What it throws ends the program.
void runStartupStep(QCoro::Task<> step) {
    std::exception_ptr failure;
    QCoro::waitFor([](QCoro::Task<> step, std::exception_ptr& failure) -> QCoro::Task<> {
        try {
            co_await std::move(step);
        } catch (...) {
            failure = std::current_exception();
        }
    }(std::move(step), failure));
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Started from a desktop menu nobody reads the terminal: the reason is shown before the program ends.
int reportStartupFailure(const std::exception& error) {
    const QString reason = QString::fromUtf8(error.what());
    qCritical("Tavrosel cannot start: %s", qUtf8Printable(reason));
    QMessageBox::critical(nullptr, QStringLiteral("Tavrosel"),
                          QStringLiteral("Tavrosel tidak dapat dimulakan.\nTavrosel cannot start.\n\n%1").arg(reason));
    return EXIT_FAILURE;
}

// The copy that holds the shop's data did not come forward, so the user is told where to look.
int tellAlreadyOpen() {
    qWarning("Tavrosel is already open on this data.");
    QMessageBox::information(
        nullptr, QStringLiteral("Tavrosel"),
        QStringLiteral("Tavrosel sudah dibuka. Sila gunakan tetingkap Tavrosel yang sedang terbuka.\n"
                       "Tavrosel is already open. Please use the Tavrosel window that is open."));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    TavroselApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/full_logo.webp")));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVROSEL_DESKTOP_ID));

    // Before anything touches the shop's data: two copies would overwrite each other's preferences.
    SingleCopyGuard oneCopy;
    switch (oneCopy.claim()) {
        case SingleCopyGuard::Start::first:
            break;
        case SingleCopyGuard::Start::otherShown:
            return EXIT_SUCCESS;
        case SingleCopyGuard::Start::otherNotAnswering:
            return tellAlreadyOpen();
    }

    try {
        // Read first, so a bad configuration file is reported before anything relies on it.
        appConfig();
        runStartupStep(registerDesktopGoogleSignIn());
    } catch (const std::exception& error) {
        return reportStartupFailure(error);
    }
    installErrorHooks();
    // What a crash or kill left (database copies of a backup or restore, half-written pictures and
    // documents) would otherwise stay for good.
    BackupWorkFile::removeLeftovers();
    removeInterruptedWrites();

    MainWindow window;
    oneCopy.showOnLaterStarts(window);
    window.show();
    return app.exec();
}
