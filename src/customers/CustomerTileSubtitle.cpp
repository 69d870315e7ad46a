/*
 * Builds the count line of a customer tile, with a plural "s" for every count but 1: "0 profiles •
 * 1 active order".
 */
#include "customers/CustomerTileSubtitle.h"

namespace {

QString counted(int count, const char* noun) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(noun) + (count == 1 ? "" : "s");
}

}  // namespace

QString customerTileSubtitle(int profileCount, int activeOrderCount) {
    return counted(profileCount, "profile") + QStringLiteral(" • ") +
           counted(activeOrderCount, "active order");
}
