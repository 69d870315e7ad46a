#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <cstdint>

// Local date-times for Unix seconds, exactly as QDateTime::fromSecsSinceEpoch makes them. Qt consults
// the system zone on every such conversion (with TZ unset, glibc checks the zone file each time),
// which would dominate reading a large result. So each second is converted once and copied after
// that, and every conversion is forgotten as soon as the zone settings change.
class LocalTimeCache {
public:
    // The calling thread's cache.
    static LocalTimeCache& current();

    // Forgets every conversion when TZ or the system zone file changed since the last check. Called
    // once at the start of each result, so a result reads in the zone in force when it was run.
    void checkZone();
    QDateTime fromSecsSinceEpoch(std::int64_t seconds);

private:
    // What the C library decides the local zone by.
    struct ZoneSettings {
        bool tzSet = false;
        QByteArray tz;
        bool zoneFileFound = false;
        quint64 zoneFileDevice = 0;
        quint64 zoneFileInode = 0;
        qint64 zoneFileModified = 0;  // seconds, as the C library compares it
        bool operator==(const ZoneSettings&) const = default;
    };
    static ZoneSettings readZoneSettings();

    ZoneSettings zone_ = readZoneSettings();
    QHash<std::int64_t, QDateTime> conversions_;
};
