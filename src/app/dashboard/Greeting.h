#pragma once

#include <QString>

// "Good morning" from 5 to 11, "Good afternoon" from 12 to 17, "Good evening" otherwise.
QString greetingForHour(int hour, bool malay);
