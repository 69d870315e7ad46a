/*
 * Checks the short excerpt that HttpResponse makes of its body, as a single line of readable text
 * whatever the server sent.
 */
#include "platform/HttpMessage.h"

#include <gtest/gtest.h>

namespace {

// As Google serves it for an address it does not know.
const char googleErrorPage[] =
    "<!DOCTYPE html>\n<html lang=en>\n  <meta charset=utf-8>\n"
    "  <meta name=viewport content=\"initial-scale=1, minimum-scale=1, width=device-width\">\n"
    "  <title>Error 404 (Not Found)!!1</title>\n"
    "  <style>\n    *{margin:0;padding:0}html,code{font:15px/22px arial,sans-serif}\n  </style>\n"
    "  <a href=//www.google.com/><span id=logo aria-label=Google></span></a>\n"
    "  <p><b>404.</b> <ins>That\xE2\x80\x99s an error.</ins>\n"
    "  <p>The requested URL <code>/drive/v3/files</code> was not found on this server.  "
    "<ins>That\xE2\x80\x99s all we know.</ins>\n";

TEST(HttpResponseExcerpt, IsAShortLineOfPlainWords) {
    struct Case {
        const char* name;
        QByteArray body;
        QString excerpt;
    };
    // Tags and style contents go, even when the page breaks off inside the style, and runs of
    // white space shrink to one space. In the control character row the zero and escape bytes
    // vanish while the tab becomes a space; the length of 16 keeps the zero byte in the input.
    const Case cases[] = {
        {"an HTML error page", googleErrorPage,
         QStringLiteral(
             "Error 404 (Not Found)!!1 404. That\u2019s an error. The requested URL /drive/v3/files was not "
             "found on this server. That\u2019s all we know.")},
        {"a page cut inside its style", "<html><style>p{color:red", ""},
        {"entities", "<p>Fish &amp; chips &lt;3</p>", "Fish & chips <3"},
        {"JSON over lines", "{\n  \"error\": {\n    \"code\": 403,\n    \"message\": \"Denied\"\n  }\n}",
         R"({ "error": { "code": 403, "message": "Denied" } })"},
        {"control characters", QByteArray("bad\x00\x1b[31mred\tend", 16), "bad[31mred end"},
        {"text that merely holds a bracket", "a < b and c > d", "a < b and c > d"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HttpResponse{.body = c.body}.bodyExcerpt(), c.excerpt);
    }
}

TEST(HttpResponseExcerpt, IsCutAfterTwoHundredCharactersWithoutSplittingOne) {
    // The emoji takes two UTF-16 units, the 200th and 201st. A plain cut at 200 would keep half of
    // it, so the excerpt stops at 199 and adds the ellipsis.
    const QString words = QString(199, u'a') + QStringLiteral("\U0001F600 and much more");

    const QString excerpt = HttpResponse{.body = words.toUtf8() + QByteArray(5'000'000, 'z')}.bodyExcerpt();

    EXPECT_EQ(excerpt, QString(199, u'a') + QStringLiteral("…"));
}

}  // namespace
