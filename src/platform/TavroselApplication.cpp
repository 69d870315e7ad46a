#include "platform/TavroselApplication.h"

#include "platform/BundledFonts.h"
#include "platform/PopupEscapeGuard.h"
#include "platform/QtMalayTexts.h"
#include "platform/UnhandledErrors.h"
#include "platform/WheelGuard.h"


namespace {

// Passes argc on to the application object after what must come before it.
int& beforeTheApplication(int& argc) {
    BundledFonts::leaveOutInstalledCopies();
    return argc;
}

}  // namespace

TavroselApplication::TavroselApplication(int& argc, char** argv) : QApplication(beforeTheApplication(argc), argv) {
    configure();
    installEventFilter(new WheelGuard(this));
    installEventFilter(new PopupEscapeGuard(this));
    // Before any window: installing a translator later would send every open window a language
    // change, and the standard buttons would put back Qt's English over the program's words.
    installTranslator(new QtMalayTexts(this));
}

bool TavroselApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return false;
    }
}

void TavroselApplication::configure() {
    QCoreApplication::setApplicationName(QStringLiteral("Tavrosel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVROSEL_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavrosel"));
    BundledFonts::add();
}
