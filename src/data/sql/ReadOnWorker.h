#pragma once

#include "data/sql/IdRanges.h"
#include "data/sql/SharedRows.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The rows a read on a worker made, or what it threw.
template <class Row>
struct WorkerRows {
    SharedRows<Row> rows;
    std::exception_ptr failure;
};

// Asks a read on a worker to end early: its rows are no longer wanted.
using StopAsked = std::function<bool()>;

// Reads the rows of one range of ids at a time for one worker. Made on that worker, so what it opens
// (its connection) is the worker's own; it must copy everything else it touches.
template <class Row>
using RangeReader = std::function<SharedRows<Row>(const IdRange&, const StopAsked&)>;

// Reads the ranges on up to `workers` threads of the pool, each worker taking the next range nobody
// has taken: the workers end together however the rows lie among the ranges, so a large table is read
// on every core instead of one. Once the last worker has ended, gives the rows of the ranges joined in
// their order; a range that throws fails the whole read. Cancelling the future drops the rows and asks
// every worker to stop.
template <class Row>
QFuture<WorkerRows<Row>> readRangesOnWorkers(QThreadPool& pool, std::vector<IdRange> ranges, std::size_t workers,
                                             std::function<RangeReader<Row>()> makeReader) {
    struct Read {
        QPromise<WorkerRows<Row>> promise;
        std::vector<IdRange> ranges;
        std::vector<SharedRows<Row>> rows;  // of each range
        std::atomic<std::size_t> nextRange = 0;
        std::atomic<std::size_t> workersLeft;
        std::mutex failureMutex;
        std::exception_ptr failure;

        void fail(std::exception_ptr what) {
            const std::lock_guard lock(failureMutex);
            failure = failure ? failure : what;
        }
        bool stopped() {
            const std::lock_guard lock(failureMutex);
            return failure || promise.isCanceled();
        }
        // By the last worker to end, when every range's rows are written. Ignored once cancelled: the
        // rows are then let go here, off the window's thread.
        void finish() {
            WorkerRows<Row> outcome;
            outcome.failure = failure;
            if (!failure) {
                outcome.rows = SharedRows<Row>::joined(rows);
            }
            rows.clear();
            promise.addResult(std::move(outcome));
            promise.finish();
        }
    };
    auto read = std::make_shared<Read>();
    read->rows.resize(ranges.size());
    read->ranges = std::move(ranges);
    workers = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(read->ranges.size(), 1));
    read->workersLeft = workers;
    QFuture<WorkerRows<Row>> future = read->promise.future();
    read->promise.start();
    for (std::size_t worker = 0; worker < workers; ++worker) {
        pool.start([read, makeReader] {
            const StopAsked stopAsked = [&read] { return read->stopped(); };
            try {
                const RangeReader<Row> readRange = makeReader();
                for (std::size_t range = read->nextRange++; range < read->ranges.size() && !stopAsked();
                     range = read->nextRange++) {
                    read->rows[range] = readRange(read->ranges[range], stopAsked);
                }
            } catch (...) {
                read->fail(std::current_exception());
            }
            if (--read->workersLeft == 0) {
                read->finish();
            }
        });
    }
    return future;
}
