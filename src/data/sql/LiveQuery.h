#pragma once

#include "data/sql/LiveQueryBase.h"
#include "data/sql/RowRefill.h"

#include <exception>
#include <functional>
#include <vector>

// A query whose whole result is delivered after creation (never synchronously) and again after every
// write that changed one of its tables, even when the rows are the same. The screen that shows it owns
// it; destroying or cancelling it ends every delivery.
template <class Row>
class LiveQuery final : public LiveQueryBase {
public:
    using Rows = std::vector<Row>;
    // Adds the current result to the refill.
    using Runner = std::function<void(RowRefill<Row>&)>;
    using DataCallback = std::function<void(const Rows&)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    LiveQuery(ChangeReports* reports, QStringList tables, Runner runner, QObject* owner)
        : LiveQueryBase(reports, std::move(tables), owner), runner_(std::move(runner)) {}

    void listen(DataCallback onData, ErrorCallback onError) {
        onData_ = std::move(onData);
        onError_ = std::move(onError);
    }

private:
    void run() override {
        // The previous result's rows are reused, so a re-run of a large list allocates little.
        RowRefill<Row> refill(rows_);
        // Copies, because a listener may destroy this query while it is being told.
        ErrorCallback onError = onError_;
        try {
            runner_(refill);
            refill.finish();
        } catch (...) {
            if (onError) {
                onError(std::current_exception());
            }
            return;
        }
        DataCallback onData = onData_;
        if (onData) {
            onData(rows_);
        }
    }

    Runner runner_;
    Rows rows_;
    DataCallback onData_;
    ErrorCallback onError_;
};
