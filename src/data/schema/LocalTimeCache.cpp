#include "data/schema/LocalTimeCache.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Bounds the memory: a shop's dates fit many times over, and a full cache simply starts again.
constexpr qsizetype maxConversions = 1 << 18;

}  // namespace

LocalTimeCache& LocalTimeCache::current() {
    thread_local LocalTimeCache cache;
    return cache;
}

LocalTimeCache::ZoneSettings LocalTimeCache::readZoneSettings() {
    ZoneSettings settings;
    settings.tzSet = qEnvironmentVariableIsSet("TZ");
    settings.tz = qgetenv("TZ");
#ifdef Q_OS_UNIX
    // Followed through its link, so pointing it at another zone or updating the zone data shows.
    struct stat file {};
    if (stat("/etc/localtime", &file) == 0) {
        settings.zoneFileFound = true;
        settings.zoneFileDevice = quint64(file.st_dev);
        settings.zoneFileInode = quint64(file.st_ino);
        settings.zoneFileModified = qint64(file.st_mtime);
    }
#endif
    return settings;
}

void LocalTimeCache::checkZone() {
    ZoneSettings now = readZoneSettings();
#ifndef Q_OS_UNIX
    // Without a zone file to watch, conversions are kept for one result only.
    conversions_.clear();
#endif
    if (!(now == zone_)) {
        conversions_.clear();
        zone_ = std::move(now);
    }
}

QDateTime LocalTimeCache::fromSecsSinceEpoch(std::int64_t seconds) {
    const auto found = conversions_.constFind(seconds);
    if (found != conversions_.constEnd()) {
        return *found;
    }
    if (conversions_.size() >= maxConversions) {
        conversions_.clear();
    }
    return *conversions_.insert(seconds, QDateTime::fromSecsSinceEpoch(seconds));
}
