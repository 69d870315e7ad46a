#pragma once

#include <QApplication>

// The application object of the program, its tests and benchmarks: sets the name and version, loads
// the bundled fonts, keeps the mouse wheel from changing values (WheelGuard) and gives Qt's own texts
// their Malay (QtMalayTexts); an exception that escapes an event handler is handed to the error
// capture instead of ending the program.
class TavroselApplication : public QApplication {
    Q_OBJECT
public:
    TavroselApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Name, version and the bundled fonts.
    static void configure();
};
