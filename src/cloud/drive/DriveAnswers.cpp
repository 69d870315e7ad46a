/*
 * Turns HTTP answers into failure texts and JSON values; the status is not judged here, so callers
 * check it before they use jsonObjectOf or idOf.
 */
#include "cloud/drive/DriveAnswers.h"

#include "platform/core/AppError.h"

#include <QJsonDocument>

namespace DriveAnswers {

QString statusAndBody(const HttpResponse& response) {
    return QString::number(response.status) + u' ' + response.bodyExcerpt();
}

QString httpStatus(const HttpResponse& response) { return QStringLiteral(": HTTP ") + QString::number(response.status); }

QJsonObject jsonObjectOf(const HttpResponse& response) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    // A JSON array such as [1] parses without error, so the object test is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw AppError(QStringLiteral("Unexpected Drive answer: not a JSON object."));
    }
    return document.object();
}

QString idOf(const HttpResponse& response) {
    const QJsonValue id = jsonObjectOf(response).value(QLatin1String("id"));
    // An id sent as a number fails just as a missing one does.
    if (!id.isString()) {
        throw AppError(QStringLiteral("Unexpected Drive answer: no text \"id\"."));
    }
    return id.toString();
}

}  // namespace DriveAnswers
