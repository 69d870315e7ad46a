#include "app/dashboard/Greeting.h"

QString greetingForHour(int hour, bool malay) {
    if (hour >= 5 && hour <= 11) {
        return malay ? QStringLiteral("Selamat pagi") : QStringLiteral("Good morning");
    }
    if (hour >= 12 && hour <= 17) {
        return malay ? QStringLiteral("Selamat tengah hari") : QStringLiteral("Good afternoon");
    }
    return malay ? QStringLiteral("Selamat petang") : QStringLiteral("Good evening");
}
