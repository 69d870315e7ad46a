#include "platform/HttpMessage.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype excerptLength = 200;
// More than any excerpt needs once the markup is gone, and little enough to clean quickly.
constexpr qsizetype bytesLookedAt = 64 * 1024;

// An HTML page as the words a reader of it would see, roughly: scripts, styles and tags dropped,
// the common entities written out.
QString wordsOfMarkup(QString text) {
    static const QRegularExpression hidden(
        QStringLiteral(R"(<(script|style)\b.*?(</\1\s*>|$))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*(>|$)"));
    text.remove(hidden);
    text.replace(tag, QStringLiteral(" "));
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                            {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "},
                                                            {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        text.replace(QLatin1String(entity), QLatin1String(character));
    }
    return text;
}

}  // namespace

QString HttpResponse::bodyExcerpt() const {
    QString text = QString::fromUtf8(body.left(bytesLookedAt));
    if (text.trimmed().startsWith(u'<')) {
        text = wordsOfMarkup(text);
    }
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); });
    text = text.simplified();
    if (text.size() <= excerptLength) {
        return text;
    }
    qsizetype cut = excerptLength;
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return text.left(cut).trimmed() + QStringLiteral("…");
}
