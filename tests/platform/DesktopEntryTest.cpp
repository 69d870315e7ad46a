#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A desktop joins the running window to its menu entry (its icon in the task bar, a pinned launcher)
// by the window's class, which Qt takes from the application's name.
TEST(DesktopEntryTest, TheMenuEntryNamesTheWindowsClass) {
    QFile entry(QStringLiteral(TAVROSEL_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList classes;
    const QString key = QStringLiteral("StartupWMClass=");
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(key)) {
            classes << line.mid(key.size());
        }
    }
    EXPECT_EQ(classes, QStringList{QCoreApplication::applicationName()});
}

}  // namespace
