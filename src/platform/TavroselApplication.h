#pragma once

#include <QApplication>

// The application object: an exception that escapes an event handler is handed to the error
// capture instead of ending the program.
class TavroselApplication : public QApplication {
    Q_OBJECT
public:
    TavroselApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Name, version and the bundled fonts; shared by the program and the tests.
    static void configure();
};
