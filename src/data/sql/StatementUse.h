#pragma once

#include "data/sql/Statement.h"

#include <memory>
#include <utility>

// One use of a prepared statement: when it ends, the statement is reset and free for the next use.
class StatementUse {
public:
    // A statement from the connection's cache, marked busy for the life of this use.
    StatementUse(Statement& cached, bool& busy) : statement_(&cached), busy_(&busy) { busy = true; }
    // A statement made for this use alone, because the cached one is busy.
    explicit StatementUse(std::unique_ptr<Statement> own) : own_(std::move(own)), statement_(own_.get()) {}
    StatementUse(StatementUse&& other) noexcept
        : own_(std::move(other.own_)), statement_(std::exchange(other.statement_, nullptr)),
          busy_(std::exchange(other.busy_, nullptr)) {}
    StatementUse& operator=(StatementUse&&) = delete;
    ~StatementUse() {
        if (statement_) {
            statement_->reset();
        }
        if (busy_) {
            *busy_ = false;
        }
    }

    Statement& operator*() const { return *statement_; }
    Statement* operator->() const { return statement_; }

private:
    std::unique_ptr<Statement> own_;
    Statement* statement_;
    bool* busy_ = nullptr;
};
