/*
 * Composes the feedback mail as plain text and wraps it in a mailto link. composeFeedbackMail asks
 * for the subject and the body, and the body in turn appends the diagnostics when the form
 * includes them. The body and diagnostics builders collect lines in a list, where an empty entry
 * makes a blank line, and join them at the end. The values come from the input, apart from the
 * current time and the support address, which are read while composing.
 */
#include "app/feedback/FeedbackMail.h"

#include "app/errors/IsoDateTime.h"
#include "app/feedback/FeedbackCategoryLabel.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Clock.h"
#include "ui/l10n/AppLocalizations.h"

#include <QStringList>
#include <QSysInfo>

namespace {

constexpr qsizetype displayedStackTraceLimit = 4000;

// Each line ended by a line break, the whole trimmed.
QString joinedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    return text.trimmed();
}

QString orHyphen(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("-"));
}

QString englishSubjectLabel(FeedbackCategory category) {
    switch (category) {
        case FeedbackCategory::bug:
            return QStringLiteral("Bug report");
        case FeedbackCategory::featureRequest:
            return QStringLiteral("Feature request");
        case FeedbackCategory::general:
            break;
    }
    return QStringLiteral("General feedback");
}

// Reduces each line break to a single \n first, so that an existing \r\n does not grow a second \r
// in the next step. "a\r\nb" and "a\nb" both end as a%0D%0Ab.
QByteArray mailtoValue(const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return QUrl::toPercentEncoding(crlf);
}

}  // namespace

QString operatingSystemName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::kernelType().toLower();
#endif
}

QString feedbackSubject(FeedbackCategory category) {
    return QStringLiteral("[Tavrosel] ") + englishSubjectLabel(category);
}

QString feedbackMailBody(const FeedbackMailInput& input) {
    const bool malay = isMalayLocale(input.localeTag);
    QStringList lines{QStringLiteral("Category: ") + feedbackCategoryLabel(input.category, malay), QString(),
                      QStringLiteral("Message:"), input.message.trimmed()};
    const QString contact = input.contact.trimmed();
    if (!contact.isEmpty()) {
        lines << QString() << QStringLiteral("Contact:") << contact;
    }
    // The details of the captured report reach the mail only through here, so clearing the box
    // also leaves out the error and its stack trace.
    if (input.includeDiagnostics) {
        lines << QString() << QStringLiteral("--- Diagnostics ---") << feedbackDiagnostics(input);
    }
    return joinedLines(lines);
}

QString feedbackDiagnostics(const FeedbackMailInput& input) {
    QStringList lines{
        QStringLiteral("App version: ") + input.appVersion + QLatin1Char('+') + input.buildNumber,
        QStringLiteral("Platform: ") + input.platform,
        QStringLiteral("Locale: ") + (input.localeTag.isEmpty() ? QStringLiteral("-") : input.localeTag),
        QStringLiteral("Reported at: ") + isoDateTimeText(appClock().now()),
    };
    if (input.report) {
        const ErrorReport& report = *input.report;
        lines << QStringLiteral("Unhandled error: ") +
                     (report.isUnhandledError ? QStringLiteral("true") : QStringLiteral("false"))
              << QStringLiteral("Error source: ") + orHyphen(report.errorSource)
              << QStringLiteral("Occurred at: ") + isoDateTimeText(report.occurredAt)
              << QStringLiteral("Current route: ") + orHyphen(report.currentRoute)
              << QStringLiteral("Error summary: ") + orHyphen(report.errorSummary);
        const QString stackTrace = displayedStackTrace(report.stackTrace);
        if (!stackTrace.isEmpty()) {
            lines << QStringLiteral("Stack trace:") << stackTrace;
        }
    }
    return joinedLines(lines);
}

QString displayedStackTrace(const std::optional<QString>& stackTrace) {
    const QString text = stackTrace.value_or(QString()).trimmed();
    // Trimming comes first, so surrounding blank space does not use up the limit. 4000 characters
    // pass whole; 4001 become the first 4000 and the note, so the result can be longer than the
    // limit.
    if (text.size() <= displayedStackTraceLimit) {
        return text;
    }
    return text.left(displayedStackTraceLimit) + QStringLiteral("\n\u2026(truncated)");
}

QUrl composeFeedbackMail(const FeedbackMailInput& input) {
    // "@" is excluded from the encoding so that the address keeps its usual form, while & and =
    // inside the subject or body are encoded and cannot be read as separators of the link.
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(appConfig().supportEmailAddress, "@") +
                            "?subject=" + mailtoValue(feedbackSubject(input.category)) +
                            "&body=" + mailtoValue(feedbackMailBody(input));
    // The bytes are already percent-encoded, and strict mode parses them as they are, without
    // trying to repair them.
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}
