/*
 * Builds one message from all the failures and also keeps them as a list for callers that handle
 * fields separately.
 */
#include "data/schema/RowValidationError.h"

namespace {

QString messageOf(const QString& companionFields, const std::vector<FieldFailure>& failures) {
    QString message = QStringLiteral("Sorry, ") + companionFields + QStringLiteral(" cannot be used for that because: \n");
    for (const FieldFailure& failure : failures) {
        message += QStringLiteral("• ") + failure.field + QStringLiteral(": ") + failure.reason + QLatin1Char('\n');
    }
    return message;
}

}  // namespace

// The base class is initialized before failures_, so messageOf reads the list before it is moved
// from.
RowValidationError::RowValidationError(const QString& companionFields, std::vector<FieldFailure> failures)
    : AppError(messageOf(companionFields, failures)), failures_(std::move(failures)) {}
