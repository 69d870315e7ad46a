#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <vector>

// Local date-times for Unix seconds: the same instant, date and wall-clock time that
// QDateTime::fromSecsSinceEpoch gives, held with the UTC offset in force at that instant. Qt's own
// conversion has the C library check the zone settings on every call (with TZ unset, a look at the
// zone file), which would dominate reading a large result. Here the offset is asked at the start and
// the end of each UTC day and kept; a day in which the two differ (a daylight-saving or zone change
// inside it) is asked second by second, so every zone converts exactly, none having changed and
// changed back within one day. The zone is checked once per result.
class LocalTimeCache {
public:
    // The calling thread's cache.
    static LocalTimeCache& current();

    // Forgets every offset when TZ or the system zone file changed since the last check, and has the
    // C library read the zone again. Called once at the start of each result, so a result reads in
    // the zone in force when it was run.
    void checkZone();
    // Changes whenever the zone may have changed, so whoever keeps local days worked out earlier
    // knows to work them out again.
    std::uint64_t zoneGeneration() const { return zoneGeneration_; }
    QDateTime fromSecsSinceEpoch(std::int64_t seconds);
    // The local calendar date of any date-time, as toLocalTime().date() gives it.
    QDate localDate(const QDateTime& moment);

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
    // The offset from UTC in seconds at that instant.
    int offsetAt(std::int64_t seconds);

    // The slot of that day's offset in dayOffsets_, made when it has none.
    int& dayOffsetSlot(std::int64_t day);

    ZoneSettings zone_ = readZoneSettings();
    std::uint64_t zoneGeneration_ = 0;
    // The offsets of the days from firstDay_ on (UTC days since the epoch), unknownDay where not asked
    // yet and changingDay where it changes: a shop's times span a few years of days, and an array
    // answers them without hashing.
    std::vector<int> dayOffsets_;
    std::int64_t firstDay_ = 0;
};
