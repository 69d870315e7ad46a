#include "app/errors/ErrorHooks.h"
#include "app/shell/MainWindow.h"
#include "cloud/DesktopGoogleSignIn.h"
#include "platform/TavroselApplication.h"

#include <QIcon>

int main(int argc, char** argv) {
    TavroselApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/full_logo.webp")));

    registerDesktopGoogleSignIn();
    installErrorHooks();

    MainWindow window;
    window.show();
    return app.exec();
}
