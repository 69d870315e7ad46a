#include "platform/DesktopUrlLauncher.h"
#include "support/WaitForTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

#ifndef Q_OS_WIN

// Puts a stand-in xdg-open first on PATH that records its arguments and then behaves as the test
// says, so the desktop's opener runs for real without opening anything on the machine.
class DesktopUrlLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // The opener's last lines run after it has written down its arguments.
    void makeOpener(const QByteArray& ending) {
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> \"$(dirname \"$0\")/calls\"; done\n" +
                     ending);
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    QStringList calls() const {
        QFile log(bin.filePath("calls"));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    bool launch(const QUrl& url) { return waitForTask(launcher.launch(url)); }

    QTemporaryDir bin;
    QByteArray savedPath;
    DesktopUrlLauncher launcher{500ms};
};

TEST_F(DesktopUrlLauncherTest, TheOpenersExitStatusIsTheAnswer) {
    const struct {
        const char* what;
        QByteArray ending;
        bool opened;
    } cases[] = {
        {"handed over", "exit 0\n", true},
        {"no method available", "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n", false},
        {"the application failed", "exit 4\n", false},
        {"the opener crashed", "kill -SEGV $$\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeOpener(c.ending);
        EXPECT_EQ(launch(QUrl("mailto:support@tavrosel.app?subject=Hi")), c.opened);
    }
}

TEST_F(DesktopUrlLauncherTest, TheLinkGoesToTheOpenerAsOneEncodedArgument) {
    makeOpener("exit 0\n");
    QUrl chat("whatsapp://send");
    chat.setQuery("phone=60123456789&text=Salam%20%26%20terima%20kasih%20%3B%20rm%20-rf");
    ASSERT_TRUE(launch(chat));
    EXPECT_EQ(calls(), QStringList{"whatsapp://send?phone=60123456789&text=Salam%20%26%20terima%20kasih%20%3B%20rm%20-rf"});
}

TEST_F(DesktopUrlLauncherTest, WithoutAnOpenerNothingOpens) {
    qputenv("PATH", QFile::encodeName(QTemporaryDir().path()));
    EXPECT_FALSE(launch(QUrl("https://tavrosel.app/privacy")));
}

TEST_F(DesktopUrlLauncherTest, LinksWithoutAUsableSchemeAreRefusedWithoutRunningTheOpener) {
    makeOpener("exit 0\n");
    QUrl badScheme;
    badScheme.setScheme("a;b");
    badScheme.setPath("x");
    for (const QUrl& url : {QUrl(), QUrl("relative/path"), QUrl("//host/only"), badScheme}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_FALSE(launch(url));
    }
    EXPECT_TRUE(calls().isEmpty());
}

// xdg-open runs a browser it had to start in the foreground until the browser closes. The window
// goes on meanwhile; once the decision time is up the link counts as opened, and the browser is
// left running.
TEST_F(DesktopUrlLauncherTest, AnOpenerStillRunningAfterTheDecisionTimeHasOpenedTheLink) {
    const QString release = bin.filePath("release");
    ASSERT_EQ(mkfifo(QFile::encodeName(release).constData(), 0600), 0);
    makeOpener("read line < \"$(dirname \"$0\")/release\"\ntouch \"$(dirname \"$0\")/ended\"\nexit 0\n");
    int ticks = 0;
    QTimer window;
    QObject::connect(&window, &QTimer::timeout, [&] { ++ticks; });
    window.start(20ms);

    EXPECT_TRUE(launch(QUrl("https://tavrosel.app/tutorials")));

    EXPECT_GT(ticks, 5);
    EXPECT_FALSE(QFile::exists(bin.filePath("ended")));
    QFile fifo(release);
    ASSERT_TRUE(fifo.open(QIODevice::WriteOnly));
    fifo.write("go\n");
    fifo.close();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(bin.filePath("ended")); }));
}

#endif

}  // namespace
