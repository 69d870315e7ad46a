#include "data/schema/LocalTimeCache.h"

#include <algorithm>
#include <climits>
#include <ctime>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr std::int64_t secondsPerHour = 3600;
// An hour whose offset changes within it, and one not asked yet.
constexpr int changingHour = INT_MIN;
constexpr int unknownHour = INT_MAX;
// Bounds the memory (4 MB): a century of hours fits, and a wider span simply starts again.
constexpr std::int64_t maxHours = 1 << 20;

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

std::int64_t hourOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / secondsPerHour : -((-seconds + secondsPerHour - 1) / secondsPerHour);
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
    hourOffsets_.clear();
    ++zoneGeneration_;
#endif
    if (!(now == zone_)) {
        hourOffsets_.clear();
        zone_ = std::move(now);
        ++zoneGeneration_;
    }
    tzset();
}

int LocalTimeCache::offsetAt(std::int64_t seconds) {
    const std::int64_t hour = hourOf(seconds);
    int& offset = hourOffsetSlot(hour);
    if (offset == unknownHour) {
        const int start = offsetFromLibrary(hour * secondsPerHour);
        const int end = offsetFromLibrary(hour * secondsPerHour + secondsPerHour - 1);
        offset = start == end ? start : changingHour;
    }
    return offset == changingHour ? offsetFromLibrary(seconds) : offset;
}

int& LocalTimeCache::hourOffsetSlot(std::int64_t hour) {
    if (hourOffsets_.empty()) {
        firstHour_ = hour;
    }
    const std::int64_t first = std::min(firstHour_, hour);
    const std::int64_t end = std::max(firstHour_ + std::int64_t(hourOffsets_.size()), hour + 1);
    if (end - first > maxHours) {
        hourOffsets_.clear();
        firstHour_ = hour;
    }
    if (hour < firstHour_) {
        // At least doubled, so that times read newest first do not move the array hour by hour.
        const std::int64_t size = std::int64_t(hourOffsets_.size());
        const std::int64_t newFirst = std::max(std::min(hour, firstHour_ - size), firstHour_ + size - maxHours);
        hourOffsets_.insert(hourOffsets_.begin(), std::size_t(firstHour_ - newFirst), unknownHour);
        firstHour_ = newFirst;
    } else if (hour >= firstHour_ + std::int64_t(hourOffsets_.size())) {
        hourOffsets_.resize(std::size_t(hour - firstHour_ + 1), unknownHour);
    }
    return hourOffsets_[std::size_t(hour - firstHour_)];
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
    constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;
    constexpr std::int64_t julianDayOfEpoch = 2440588;  // 1 January 1970
    const std::int64_t seconds = moment.toSecsSinceEpoch();
    const std::int64_t local = seconds + offsetAt(seconds);
    const std::int64_t day = local >= 0 ? local / secondsPerDay : -((-local + secondsPerDay - 1) / secondsPerDay);
    return QDate::fromJulianDay(day + julianDayOfEpoch);
}
