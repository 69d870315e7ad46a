#pragma once

#include <QString>

#include <atomic>
#include <thread>

// Another account's trick on a folder it can write into: each new file whose name starts with the
// prefix is replaced, as soon as the kernel tells of it, by a symbolic link to the account's own file.
class SymlinkSwapper {
public:
    SymlinkSwapper(QString folder, QString prefix, QString target);
    ~SymlinkSwapper();
    SymlinkSwapper(const SymlinkSwapper&) = delete;
    SymlinkSwapper& operator=(const SymlinkSwapper&) = delete;

    int swaps() const { return swaps_; }

private:
    void watch();

    QString folder_;
    QString prefix_;
    QString target_;
    int inotify_ = -1;
    int stop_ = -1;
    std::atomic<int> swaps_{0};
    std::thread thread_;
};
