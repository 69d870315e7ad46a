/*
 * Turns a failure answer of the service into an error object and recognises the failures that mean
 * there is no listing yet. The error keeps status, message and code, and isListingNotFound reads
 * those three, so text sent by the service can decide the outcome.
 */
#include "directory/DirectoryApiError.h"

#include "directory/ServiceErrorBody.h"

#include <QStringList>

namespace {

bool containsAny(const QString& text, const QStringList& phrases) {
    // Only the text is put in lower case, so the phrases passed in must already be lower case to
    // match.
    const QString normalized = text.trimmed().toLower();
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const QString& phrase) { return normalized.contains(phrase); });
}

}  // namespace

std::unique_ptr<DirectoryApiError> mapDirectoryError(int status, const QByteArray& body,
                                                     const QString& defaultMessage) {
    const std::optional<ServiceErrorBody> errorBody = readServiceErrorBody(body);
    if (!errorBody) {
        if (status == 409) {
            return std::make_unique<DirectoryVersionConflict>(
                QStringLiteral("Directory profile was updated elsewhere. Refresh required."));
        }
        return std::make_unique<DirectoryApiError>(defaultMessage, status);
    }
    const QString message = errorBody->message.is_null() ? defaultMessage : jsonTextForm(errorBody->message);
    const std::optional<QString> code =
        errorBody->code.is_null() ? std::nullopt : std::optional<QString>(jsonTextForm(errorBody->code));
    // A 409 with a readable error body but another code, or none, stays a plain DirectoryApiError
    // that keeps its status.
    if (status == 409 && code == QLatin1String("version_conflict")) {
        return std::make_unique<DirectoryVersionConflict>(message);
    }
    return std::make_unique<DirectoryApiError>(message, status, code);
}

bool isListingNotFound(const DirectoryApiError& error) {
    static const QStringList codes{QStringLiteral("not_found"), QStringLiteral("no_profile"),
                                   QStringLiteral("profile_missing"), QStringLiteral("directory_missing")};
    static const QStringList messages{QStringLiteral("profile not found"),
                                      QStringLiteral("directory profile not found"),
                                      QStringLiteral("no directory profile")};
    // Codes match as substrings: status 400 with the code "PROFILE_NOT_FOUND" is lowered to
    // "profile_not_found", contains "not_found" and so counts as no listing.
    return error.statusCode() == 404 || (error.code() && containsAny(*error.code(), codes)) ||
           containsAny(error.message(), messages);
}
