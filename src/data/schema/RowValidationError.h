#pragma once

#include "platform/core/AppError.h"

#include <QString>

#include <vector>

// One broken column rule of a partial row: the field's name and why it failed (never the value).
struct FieldFailure {
    QString field;
    QString reason;
};

// A partial row broke a column rule; nothing was written. The message names the partial row's type
// and present fields and gives one line per failed field. It carries no value of the row, since it
// may go into an error report that promises to hold no customer data.
class RowValidationError : public AppError {
public:
    RowValidationError(const QString& companionFields, std::vector<FieldFailure> failures);
    const std::vector<FieldFailure>& failures() const { return failures_; }

private:
    std::vector<FieldFailure> failures_;
};
