#pragma once

#include "platform/core/AppError.h"

#include <QString>

#include <vector>

// One broken column rule of a partial row: the field's name and why it failed.
struct FieldFailure {
    QString field;
    QString reason;
};

// A partial row broke a column rule; nothing was written. The message quotes the partial row and
// gives one line per failed field.
class RowValidationError : public AppError {
public:
    RowValidationError(const QString& companionText, std::vector<FieldFailure> failures);
    const std::vector<FieldFailure>& failures() const { return failures_; }

private:
    std::vector<FieldFailure> failures_;
};
