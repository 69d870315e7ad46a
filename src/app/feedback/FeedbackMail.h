#pragma once

#include "app/errors/ErrorReport.h"
#include "app/errors/FeedbackCategory.h"
#include "platform/core/AppPackageInfo.h"

#include <QString>
#include <QUrl>

#include <optional>

// The operating system in lower case, as the diagnostics name it: "windows", "macos", "linux".
QString operatingSystemName();

// Everything a feedback mail is made of: the form's values and where it is sent from.
struct FeedbackMailInput {
    FeedbackCategory category = FeedbackCategory::general;
    QString message;
    QString contact;
    bool includeDiagnostics = true;
    std::optional<ErrorReport> report;  // the captured error the form was opened with
    QString appVersion = AppPackageInfo::version();
    QString buildNumber = AppPackageInfo::buildNumber();
    QString localeTag;  // the screen's language, "en" or "ms"; empty when it has none
    QString platform = operatingSystemName();
};

// "[Tavrosel] " and the category in English, whatever the language of the screen.
QString feedbackSubject(FeedbackCategory category);

// Category (in the screen's language), message, contact and diagnostics; the rest is English.
QString feedbackMailBody(const FeedbackMailInput& input);

// Version, platform, locale, the time now and, with a captured report, what is known of the error.
// Never any customer or order data.
QString feedbackDiagnostics(const FeedbackMailInput& input);

// The stack trace trimmed and, past 4,000 characters, cut there with "…(truncated)" on a new line;
// empty for none.
QString displayedStackTrace(const std::optional<QString>& stackTrace);

// A mailto link to the support address with the subject and the body, percent-encoded as mail
// links ask for: UTF-8, spaces as %20 (never "+"), line breaks as %0D%0A.
QUrl composeFeedbackMail(const FeedbackMailInput& input);
