#pragma once

#include "data/sql/ChangedRows.h"
#include "data/sql/LatestTableRows.h"
#include "data/sql/LiveQueryBase.h"
#include "data/sql/ReadOnWorker.h"
#include "data/sql/SharedRows.h"
#include "data/sql/TableChanges.h"

#include <QFutureWatcher>

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

// A query whose whole result is delivered after creation (never synchronously) and again after every
// write that changed one of its tables, even when the rows are the same. The screen that shows it owns
// it; destroying or cancelling it ends every delivery. A delivery is an immutable SharedRows the screen
// may keep, with what changed since the delivery before (RowChanges: the rows the writes named, or a
// reset); rows a write did not touch are shared with the delivery before.
template <class Row>
class LiveQuery final : public LiveQueryBase {
public:
    using Rows = SharedRows<Row>;
    // Adds the current result to the builder.
    using Runner = std::function<void(SharedRowsBuilder<Row>&)>;
    // Adds the current row with that id to the builder, or nothing when there is none.
    using SingleRowRunner = std::function<void(std::int64_t id, SharedRowsBuilder<Row>&)>;
    // Asked on this thread before each whole read: starts the read on workers (readRangesOnWorkers), or
    // gives none when the result is small enough to read here at once.
    using WorkerReadStarter = std::function<std::optional<QFuture<WorkerRows<Row>>>()>;
    using DataCallback = std::function<void(const Rows&, const RowChanges&)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    LiveQuery(ChangeReports* reports, QStringList tables, Runner runner, QObject* owner)
        : LiveQueryBase(reports, std::move(tables), owner), runner_(std::move(runner)) {}
    ~LiveQuery() override { dropWorkerRead(); }

    void listen(DataCallback onData, ErrorCallback onError) {
        onData_ = std::move(onData);
        onError_ = std::move(onError);
    }
    // For a listener that reads only the rows.
    template <class OnRows>
        requires std::invocable<OnRows, const Rows&>
    void listen(OnRows onRows, ErrorCallback onError) {
        listen([onRows = std::move(onRows)](const Rows& rows, const RowChanges&) { onRows(rows); },
               std::move(onError));
    }

    // For a query of the rows of its one table, in id order: after a write that named the rows it
    // changed, only those rows are read again, one statement each (readRow adds a row only when the
    // query has it), and put in place, instead of the whole result. A large list then follows a save at
    // once. A query of a whole table keeps its results in latest, and takes the rows another query of
    // the table kept there when nothing was written since.
    void followChangedRows(SingleRowRunner readRow, LatestTableRows* latest = nullptr) {
        Q_ASSERT(tables().size() == 1);
        readRow_ = std::move(readRow);
        latest_ = latest;
    }

    // For a query that follows changed rows: a large whole result is read on a worker and handed
    // over here in one move, so the window goes on painting and answering meanwhile. The rows that
    // writes reported in the meantime name are read again here once it arrives. The first read
    // starts now rather than at the first run, so it overlaps what the window builds meanwhile.
    void readLargeResultsOnWorker(WorkerReadStarter startRead) {
        Q_ASSERT(readRow_);
        startWorkerRead_ = std::move(startRead);
        if (latest_ && latest_->current<Row>(tables().front())) {
            return;  // the first run shares them
        }
        try {
            startWorkerRead();
        } catch (...) {
            // The first run reads on this thread, and reports the failure to the listener it has by then.
        }
    }

    void cancel() override {
        LiveQueryBase::cancel();
        dropWorkerRead();
    }

private:
    void run(const TableChanges* report) override {
        if (workerRead_) {
            if (report) {
                unreadChanges_.then(*report);
            }
            return;
        }
        // Copies, because a listener may destroy this query while it is being told.
        ErrorCallback onError = onError_;
        RowChanges changes;
        try {
            // Known while this query's rows before are in id order and the report names its rows.
            const std::optional<std::vector<std::int64_t>> changedIds = changedIdsOf(report);
            const Rows before = rows_;
            if (!takeLatest() && !readAgain(changedIds)) {
                return;
            }
            if (!report) {
                skipReportsPostedSoFar();
            }
            // The rows the writes named, as this query's condition takes them.
            changes = changedIds ? changesBetween(before, rows_, *changedIds) : RowChanges::unknown();
            keepLatest();
        } catch (...) {
            fail(onError);
            return;
        }
        deliver(changes);
    }

    void keepLatest() {
        if (latest_) {
            latest_->keep(tables().front(), rows_);
        }
    }

    void fail(const ErrorCallback& onError) {
        rowsInIdOrder_ = false;  // possibly half updated: the next run reads everything
        if (onError) {
            onError(std::current_exception());
        }
    }

    void deliver(RowChanges changes) {
        changes.follows = lastDelivery_;
        changes.delivery = lastDelivery_ = newDeliveryNumber();
        DataCallback onData = onData_;
        if (onData) {
            onData(rows_, changes);
        }
    }

    bool startWorkerRead() {
        std::optional<QFuture<WorkerRows<Row>>> read = startWorkerRead_ ? startWorkerRead_() : std::nullopt;
        if (!read) {
            return false;
        }
        writesBeforeRead_ = latest_ ? latest_->writeCount() : std::nullopt;
        workerRead_ = new QFutureWatcher<WorkerRows<Row>>(this);
        connect(workerRead_, &QFutureWatcherBase::finished, this, &LiveQuery::takeWorkerRows);
        workerRead_->setFuture(*read);
        return true;
    }

    // The hand-over: the worker's rows become this query's at once, then what was written meanwhile
    // is read again here.
    void takeWorkerRows() {
        QFutureWatcher<WorkerRows<Row>>* done = std::exchange(workerRead_, nullptr);
        done->deleteLater();
        WorkerRows<Row> read = done->future().takeResult();
        const TableChanges unread = std::exchange(unreadChanges_, {});
        // A whole read: whoever keeps anything of the rows works it out again.
        ErrorCallback onError = onError_;
        try {
            if (read.failure) {
                std::rethrow_exception(read.failure);
            }
            // Another query's rows of the table, when they are current, so the two share them; being
            // current, they already hold what was written meanwhile.
            if (!takeLatest()) {
                const bool nothingWritten =
                    latest_ && writesBeforeRead_ && latest_->writeCount() == writesBeforeRead_;
                rows_ = std::move(read.rows);
                rowsInIdOrder_ = true;
                if (!unread.isEmpty() && !readAgain(changedIdsOf(&unread))) {
                    return;
                }
                // Brought up to date, the rows are current as well.
                if (nothingWritten || !unread.isEmpty()) {
                    keepLatest();
                }
            }
        } catch (...) {
            fail(onError);
            return;
        }
        deliver(RowChanges::unknown());
    }

    void dropWorkerRead() {
        if (workerRead_) {
            workerRead_->future().cancel();
            delete std::exchange(workerRead_, nullptr);
        }
    }

    void runWhole() {
        // A re-run usually finds about as many rows as the run before.
        SharedRowsBuilder<Row> builder(rows_.size());
        runner_(builder);
        rows_ = builder.finish();
        if (readRow_ && !isInIdOrder(rows_)) {
            rows_ = sortedById(rows_);
        }
        rowsInIdOrder_ = bool(readRow_);
    }

    bool takeLatest() {
        std::optional<Rows> latest = latest_ ? latest_->current<Row>(tables().front()) : std::nullopt;
        if (!latest) {
            return false;
        }
        rows_ = std::move(*latest);
        rowsInIdOrder_ = true;  // only queries that follow changed rows keep theirs, and those are in id order
        return true;
    }

    // The rows the report and the reports after it name, ascending; none when the report resets the
    // table or the rows held are not in id order.
    std::optional<std::vector<std::int64_t>> changedIdsOf(const TableChanges* report) const {
        if (!report || !rowsInIdOrder_) {
            return std::nullopt;
        }
        // Writes after this one are reported already and their rows are read now as well, so that what
        // is delivered is the table as it is, as a run over all its rows would find it.
        TableChanges untilNow = *report;
        untilNow.then(untoldChanges());
        const ChangesById* changed = untilNow.changedRows(tables().front());
        if (!changed) {
            return std::nullopt;
        }
        const auto ids = std::views::keys(*changed);
        return std::vector<std::int64_t>(ids.begin(), ids.end());
    }

    // Reads the rows with the changed ids again, or, when they are not known, every row; false when that
    // read went to a worker and its rows come later.
    bool readAgain(const std::optional<std::vector<std::int64_t>>& changedIds) {
        if (changedIds) {
            SharedRowsBuilder<Row> fresh(changedIds->size());
            for (std::int64_t id : *changedIds) {
                readRow_(id, fresh);
            }
            rows_ = withChangedRows(rows_, *changedIds, fresh.finish());
        } else if (startWorkerRead()) {
            return false;
        } else {
            runWhole();
        }
        return true;
    }

    Runner runner_;
    SingleRowRunner readRow_;
    WorkerReadStarter startWorkerRead_;
    QFutureWatcher<WorkerRows<Row>>* workerRead_ = nullptr;  // while a read runs on a worker
    TableChanges unreadChanges_;  // what writes reported while it ran
    std::optional<std::int64_t> writesBeforeRead_;
    LatestTableRows* latest_ = nullptr;
    bool rowsInIdOrder_ = false;
    Rows rows_;
    std::uint64_t lastDelivery_ = 0;
    DataCallback onData_;
    ErrorCallback onError_;
};
