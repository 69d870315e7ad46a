/*
 * Reads this process's memory use from the kernel and from the allocator.
 */
#include "support/Memory.h"

#include <QFile>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 25,000 pages of 4,096 bytes are 102.4 MB.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1e3;  // kilobytes on Linux
}

double heapInUseBytes() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks mapped on their own are counted only in hblkhd, so both are added.
    return double(info.uordblks + info.hblkhd);
}
