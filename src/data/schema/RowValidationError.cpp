#include "data/schema/RowValidationError.h"

namespace {

QString messageOf(const QString& companionText, const std::vector<FieldFailure>& failures) {
    QString message = QStringLiteral("Sorry, ") + companionText + QStringLiteral(" cannot be used for that because: \n");
    for (const FieldFailure& failure : failures) {
        message += QStringLiteral("• ") + failure.field + QStringLiteral(": ") + failure.reason + QLatin1Char('\n');
    }
    return message;
}

}  // namespace

RowValidationError::RowValidationError(const QString& companionText, std::vector<FieldFailure> failures)
    : AppError(messageOf(companionText, failures)), failures_(std::move(failures)) {}
