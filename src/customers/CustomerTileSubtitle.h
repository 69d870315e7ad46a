#pragma once

#include <QString>

// "3 profiles • 2 active orders", in English in both languages.
QString customerTileSubtitle(int profileCount, int activeOrderCount);
