#include "platform/TavroselApplication.h"

#include <QIcon>
#include <QMainWindow>

int main(int argc, char** argv) {
    TavroselApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/full_logo.webp")));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tavrosel"));
    window.resize(1200, 800);
    window.setMinimumSize(900, 600);
    window.show();
    return app.exec();
}
