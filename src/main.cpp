#include "app/errors/ErrorHooks.h"
#include "app/shell/MainWindow.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "platform/TavroselApplication.h"

#include <QCoroTask>
#include <QIcon>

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

}  // namespace

int main(int argc, char** argv) {
    TavroselApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/full_logo.webp")));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVROSEL_DESKTOP_ID));

    runStartupStep(registerDesktopGoogleSignIn());
    installErrorHooks();

    MainWindow window;
    window.show();
    return app.exec();
}
