#include "platform/TavroselApplication.h"
#include "support/FakeSecretStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs with a fresh, empty home folder, so no test can reach the real user's
// Documents, preferences or keychain, and with no display.
int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavrosel-test-home-XXXXXX"));
    if (!home.isValid()) {
        return 2;
    }
    const QByteArray homePath = QFile::encodeName(home.path());
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/.config");
    qputenv("XDG_DATA_HOME", homePath + "/.local/share");
    qputenv("XDG_CACHE_HOME", homePath + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", homePath + "/Documents");
    qputenv("XDG_RUNTIME_DIR", homePath);
    qunsetenv("TAVROSEL_CONFIG");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Asia/Kuala_Lumpur");
    }

    TavroselApplication app(argc, argv);
    // No test reaches the system keychain; a test that looks at secrets installs its own store.
    FakeSecretStore secrets;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
