/*
 * Turns a recorded failure into a sentence for the user by matching how its text begins. The tests
 * run from the narrower to the wider, and text that none of them matches comes back as it was.
 */
#include "ui/l10n/PlainFailureWords.h"

#include <QRegularExpression>

namespace {

const QLatin1String httpPrefix("HttpException: ");
const QLatin1String badStatePrefix("Bad state: ");

// A request that got no answer reads "GET https://… failed: …" or "… timed out after …" (HttpFailure).
bool isUnanswered(const QString& text) {
    static const QRegularExpression request(QStringLiteral("^(GET|POST|PUT|PATCH|DELETE) \\S+ (failed: |timed out )"));
    return request.match(text).hasMatch();
}

}  // namespace

QString plainFailureWords(const QString& recorded, const QString& service, bool malay) {
    const auto pick = [malay](const QString& english, const QString& malayText) { return malay ? malayText : english; };
    const QString message = recorded.startsWith(httpPrefix) ? recorded.mid(httpPrefix.size()) : recorded;
    // Tested before the bare prefix: "HttpException: GET … timed out after …" has both marks, and
    // would otherwise be reported as a refusal though no answer came.
    if (isUnanswered(message)) {
        return pick(QStringLiteral("%1 could not be reached. Check the internet connection and try again."),
                    QStringLiteral("%1 tidak dapat dihubungi. Semak sambungan internet dan cuba lagi."))
            .arg(service);
    }
    if (recorded.startsWith(httpPrefix)) {
        return pick(QStringLiteral("%1 refused the request. Try again later."),
                    QStringLiteral("%1 menolak permintaan ini. Cuba lagi nanti."))
            .arg(service);
    }
    // Matched in full and ahead of the last line, which would only strip the prefix and show the
    // remaining English words in either language.
    if (recorded == badStatePrefix + QLatin1String("Google account not linked")) {
        return pick(QStringLiteral("Google Drive is not linked."), QStringLiteral("Google Drive belum dipaut."));
    }
    return recorded.startsWith(badStatePrefix) ? recorded.mid(badStatePrefix.size()) : recorded;
}
