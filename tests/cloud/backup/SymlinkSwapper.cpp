/*
 * Waits on inotify in a thread of its own, swaps matching new files for links and counts the
 * swaps, until the destructor wakes the thread through an eventfd and joins it before closing both
 * descriptors.
 */
#include "SymlinkSwapper.h"

#include <QDir>
#include <QFile>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

SymlinkSwapper::SymlinkSwapper(QString folder, QString prefix, QString target)
    : folder_(std::move(folder)),
      prefix_(std::move(prefix)),
      target_(std::move(target)),
      inotify_(inotify_init1(IN_CLOEXEC)),
      stop_(eventfd(0, EFD_CLOEXEC)) {
    inotify_add_watch(inotify_, QFile::encodeName(folder_).constData(), IN_CREATE);
    // Started last, since watch() uses both descriptors and the folder must already be watched.
    thread_ = std::thread([this] { watch(); });
}

SymlinkSwapper::~SymlinkSwapper() {
    // A counter above zero makes the eventfd readable, which ends the loop in watch().
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
    thread_.join();
    ::close(inotify_);
    ::close(stop_);
}

void SymlinkSwapper::watch() {
    const QByteArray target = QFile::encodeName(target_);
    alignas(inotify_event) char buffer[4096];
    pollfd waits[] = {{inotify_, POLLIN, 0}, {stop_, POLLIN, 0}};
    while (poll(waits, 2, -1) > 0 && !(waits[1].revents & POLLIN)) {
        const ssize_t length = ::read(inotify_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const QString name = QString::fromLocal8Bit(event->name);
            if (event->len > 0 && name.startsWith(prefix_) && !name.endsWith(QLatin1String("-journal"))) {
                const QByteArray path = QFile::encodeName(QDir(folder_).filePath(name));
                struct stat entry {};
                // Creating the link raises IN_CREATE for the same name again; without this check
                // the swapper would replace its own links forever.
                const bool planted = ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
                if (!planted && ::unlink(path.constData()) == 0 && ::symlink(target.constData(), path.constData()) == 0) {
                    ++swaps_;
                }
            }
            // Events vary in size: len counts the name with its padding.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
