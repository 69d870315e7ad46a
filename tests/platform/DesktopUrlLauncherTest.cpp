#include "platform/DesktopUrlLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

#ifndef Q_OS_WIN

// Puts a stand-in xdg-mime first on PATH that records its arguments and knows a handler for
// whatsapp: only, so the system lookup runs for real without touching the machine's settings.
class DesktopUrlLauncherLookup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        QFile script(bin.filePath("xdg-mime"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\n"
            "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> \"$(dirname \"$0\")/calls\"; done\n"
            "echo -- >> \"$(dirname \"$0\")/calls\"\n"
            "if [ \"$3\" = x-scheme-handler/whatsapp ]; then echo whatsapp-desktop.desktop; fi\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    QStringList calls() const {
        QFile log(bin.filePath("calls"));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir bin;
    QByteArray savedPath;
    DesktopUrlLauncher launcher;
};

TEST_F(DesktopUrlLauncherLookup, WebAndMailLinksAreAlwaysOfferedWithoutAskingTheSystem) {
    EXPECT_TRUE(launcher.canLaunch(QUrl("https://tavrosel.app/privacy")));
    EXPECT_TRUE(launcher.canLaunch(QUrl("http://example.com")));
    EXPECT_TRUE(launcher.canLaunch(QUrl("HTTPS://EXAMPLE.COM")));
    EXPECT_TRUE(launcher.canLaunch(QUrl("mailto:support@tavrosel.app?subject=Hi")));
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DesktopUrlLauncherLookup, OtherSchemesAskWhetherAHandlerIsRegistered) {
    EXPECT_TRUE(launcher.canLaunch(QUrl("whatsapp://send?phone=60123456789&text=Hello")));
    EXPECT_FALSE(launcher.canLaunch(QUrl("sms:+60123456789")));
    EXPECT_EQ(calls(), QStringList({"query", "default", "x-scheme-handler/whatsapp", "--", "query", "default",
                                    "x-scheme-handler/sms", "--"}));
}

// A scheme is considered (offered at once, or the system asked about it) only when the URL standard
// allows it: a letter, then letters, digits, "+", "." or "-".
TEST_F(DesktopUrlLauncherLookup, ConsidersOnlySchemesTheUrlStandardAllows) {
    const struct {
        const char* scheme;
        bool valid;
    } cases[] = {
        {"https", true}, {"whatsapp", true}, {"web+tavrosel", true}, {"ms-settings", true}, {"x.y2", true},
        {"", false},     {"2fa", false},     {"-x", false},          {"wh at", false},      {"a/b", false},
        {"a;b", false},  {"a\\b", false},    {"sms$", false},        {"é", false},
    };
    for (const auto& c : cases) {
        QUrl url;
        url.setScheme(QString::fromUtf8(c.scheme));
        url.setPath("x");
        const qsizetype askedBefore = calls().size();
        const bool offered = launcher.canLaunch(url);
        EXPECT_EQ(offered || calls().size() > askedBefore, c.valid) << c.scheme;
    }
}

TEST_F(DesktopUrlLauncherLookup, LinksWithoutAUsableSchemeAreRefusedWithoutAskingTheSystem) {
    EXPECT_FALSE(launcher.canLaunch(QUrl()));
    EXPECT_FALSE(launcher.canLaunch(QUrl("relative/path")));
    EXPECT_FALSE(launcher.canLaunch(QUrl("//host/only")));
    QUrl bad;
    bad.setScheme("a;b");
    EXPECT_FALSE(launcher.canLaunch(bad));
    EXPECT_TRUE(calls().isEmpty());
}

TEST(DesktopUrlLauncherWithoutXdgMime, AnswersNoInsteadOfFailing) {
    QTemporaryDir emptyBin;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    DesktopUrlLauncher launcher;
    EXPECT_FALSE(launcher.canLaunch(QUrl("whatsapp://send?phone=60123456789")));
    EXPECT_TRUE(launcher.canLaunch(QUrl("https://example.com")));
    qputenv("PATH", savedPath);
}

#endif

}  // namespace
