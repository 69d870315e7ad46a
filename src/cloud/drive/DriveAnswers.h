#pragma once

#include "platform/HttpMessage.h"

#include <QJsonObject>
#include <QString>

// The reading of Drive's answers that DriveClient's requests share.
namespace DriveAnswers {

// status + " " + a short plain excerpt of the body, the tail of most failure texts.
QString statusAndBody(const HttpResponse& response);
// ": HTTP " + status, the tail of the others.
QString httpStatus(const HttpResponse& response);

// The answer as a JSON object; anything else fails (AppError).
QJsonObject jsonObjectOf(const HttpResponse& response);
// The "id" text of the answer; fails when there is none.
QString idOf(const HttpResponse& response);

}  // namespace DriveAnswers
