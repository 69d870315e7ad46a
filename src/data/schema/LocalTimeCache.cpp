#include "data/schema/LocalTimeCache.h"

#include <algorithm>
#include <climits>
#include <ctime>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr std::int64_t secondsPerDay = 24 * 3600;
// A day whose offset changes within it, and one not asked yet.
constexpr int changingDay = INT_MIN;
constexpr int unknownDay = INT_MAX;
// Bounds the memory (256 KB): over a century of days fits, and a wider span simply starts again.
constexpr std::int64_t maxDays = 1 << 16;

// The offset at that instant as the C library has it, without having it check the zone settings
// again (localtime_r, unlike Qt's conversion, does not).
int offsetFromLibrary(std::int64_t seconds) {
#ifdef Q_OS_UNIX
    const std::time_t time = std::time_t(seconds);
    std::tm local{};
    if (localtime_r(&time, &local)) {
        return int(local.tm_gmtoff);
    }
#endif
    return int(QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc());
}

// Days since the epoch, rounded down.
std::int64_t dayOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / secondsPerDay : -((-seconds + secondsPerDay - 1) / secondsPerDay);
}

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
    // Without a zone file to watch, offsets are kept for one result only.
    dayOffsets_.clear();
    ++zoneGeneration_;
#endif
    if (!(now == zone_)) {
        dayOffsets_.clear();
        zone_ = std::move(now);
        ++zoneGeneration_;
    }
    tzset();
}

int LocalTimeCache::offsetAt(std::int64_t seconds) {
    const std::int64_t day = dayOf(seconds);
    int& offset = dayOffsetSlot(day);
    if (offset == unknownDay) {
        const int start = offsetFromLibrary(day * secondsPerDay);
        const int end = offsetFromLibrary(day * secondsPerDay + secondsPerDay - 1);
        offset = start == end ? start : changingDay;
    }
    return offset == changingDay ? offsetFromLibrary(seconds) : offset;
}

int& LocalTimeCache::dayOffsetSlot(std::int64_t day) {
    if (dayOffsets_.empty()) {
        firstDay_ = day;
    }
    const std::int64_t first = std::min(firstDay_, day);
    const std::int64_t end = std::max(firstDay_ + std::int64_t(dayOffsets_.size()), day + 1);
    if (end - first > maxDays) {
        dayOffsets_.clear();
        firstDay_ = day;
    }
    if (day < firstDay_) {
        // At least doubled, so that times read newest first do not move the array day by day.
        const std::int64_t size = std::int64_t(dayOffsets_.size());
        const std::int64_t newFirst = std::max(std::min(day, firstDay_ - size), firstDay_ + size - maxDays);
        dayOffsets_.insert(dayOffsets_.begin(), std::size_t(firstDay_ - newFirst), unknownDay);
        firstDay_ = newFirst;
    } else if (day >= firstDay_ + std::int64_t(dayOffsets_.size())) {
        dayOffsets_.resize(std::size_t(day - firstDay_ + 1), unknownDay);
    }
    return dayOffsets_[std::size_t(day - firstDay_)];
}

QDateTime LocalTimeCache::fromSecsSinceEpoch(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, offsetAt(seconds));
}

QDate LocalTimeCache::localDate(const QDateTime& moment) {
    if (moment.timeSpec() == Qt::LocalTime || !moment.isValid()) {
        return moment.date();
    }
    // Counted from the instant: a large list asks this of every row, and QDateTime's own way to its
    // date costs several times as much.
    constexpr std::int64_t julianDayOfEpoch = 2440588;  // 1 January 1970
    const std::int64_t seconds = moment.toSecsSinceEpoch();
    return QDate::fromJulianDay(dayOf(seconds + offsetAt(seconds)) + julianDayOfEpoch);
}
