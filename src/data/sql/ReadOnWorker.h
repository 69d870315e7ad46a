#pragma once

#include "data/sql/SharedRows.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <memory>

// The rows a read on a worker made, or what it threw.
template <class Row>
struct WorkerRows {
    SharedRows<Row> rows;
    std::exception_ptr failure;
};

// Asks a read on a worker to end early: its rows are no longer wanted.
using StopAsked = std::function<bool()>;

// Runs the read on a thread of the pool. It must own or copy everything it touches, its own
// connection too. Cancelling the future drops the rows and asks the read to stop.
template <class Row>
QFuture<WorkerRows<Row>> readOnWorker(QThreadPool& pool, std::function<SharedRows<Row>(const StopAsked&)> read) {
    auto promise = std::make_shared<QPromise<WorkerRows<Row>>>();
    QFuture<WorkerRows<Row>> future = promise->future();
    promise->start();
    pool.start([promise, read = std::move(read)] {
        WorkerRows<Row> outcome;
        try {
            outcome.rows = read([&promise] { return promise->isCanceled(); });
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        // Ignored once cancelled: the rows are then let go here, off the window's thread.
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    return future;
}
