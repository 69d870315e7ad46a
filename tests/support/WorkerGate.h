#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Holds a worker of a live query once it has read its rows (AppDatabase::workerReads), so a test can
// write, or look at the screen, before the rows reach the window's thread.
class WorkerGate {
public:
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
        reached_ = false;
    }
    void open() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    bool reached() {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    int passed() {
        std::lock_guard lock(mutex_);
        return passed_;
    }
    // Waits without running this thread's events: for a read that must start before they run.
    bool waitReached(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return reached_; });
    }
    // On the worker.
    void pass() {
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        ++passed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool reached_ = false;
    int passed_ = 0;
};
