#pragma once

#include <csignal>

#include <sys/resource.h>

// A disk that takes no byte past the first `bytes` of any file, for the life of the object: the
// system refuses every write beyond that offset (EFBIG) in this process, as a full disk refuses one
// (ENOSPC), so a test sees a save cut short without a small file system to fill. Writes to pipes and
// terminals are not limited.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Otherwise the system ends the process at the first refused write.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
