#pragma once

#include <QString>

// The stored form of every customer phone: "60" followed by the national number. Keeps only digits
// and "+", drops one leading "+", turns a leading "0" into "60" and puts "60" in front of anything
// else. A text without digits or "+" gives the empty text.
QString normalizeMalaysianPhone(const QString& input);
