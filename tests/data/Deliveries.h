/*
 * Keeps a copy of each result and each error that a live query hands to its listener, in order of
 * arrival, so that tests can look at them once the event loop has run.
 */
#pragma once

#include "data/sql/LiveQuery.h"
#include "platform/core/AppError.h"

#include <QString>

#include <vector>

// Records what a live query delivers.
template <class Row>
struct Deliveries {
    explicit Deliveries(LiveQuery<Row>* query) {
        // Both callbacks hold this object's address, so it must stay in place for as long as
        // deliveries can still run.
        query->listen(
            [this](const SharedRows<Row>& rows, const RowChanges& rowChanges) {
                data.push_back(rows.toVector());
                changes.push_back(rowChanges);
            },
                      [this](std::exception_ptr error) {
                          // Rethrown to get at its text; an exception of another type leaves the
                          // callback.
                          try {
                              std::rethrow_exception(error);
                          } catch (const AppError& appError) {
                              errors.push_back(appError.text());
                          }
                      });
    }
    std::size_t count() const { return data.size() + errors.size(); }

    std::vector<std::vector<Row>> data;
    std::vector<RowChanges> changes;  // with each of data
    std::vector<QString> errors;
};
