#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <time.h>

// Sets TZ for the life of the object, then puts back what was there.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : wasSet_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (wasSet_) {
            qputenv("TZ", previous_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool wasSet_;
    QByteArray previous_;
};
