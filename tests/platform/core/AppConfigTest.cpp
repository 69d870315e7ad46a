#include "platform/core/AppConfig.h"
#include "platform/core/AppError.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The README points users at this file; a setting renamed in the program but not in the example
// would make a copied example stop the program at start.
TEST(AppConfigTest, TheExampleFileIsAcceptedAndHoldsTheDefaults) {
    QFile example(QStringLiteral(TAVROSEL_CONFIG_EXAMPLE));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly)) << example.fileName().toStdString();
    AppConfig config;
    config.applyOverrides(example.readAll());
    EXPECT_EQ(config, AppConfig{});
}

// An address that is sent a token is https, or plain http on this computer only (the tests' fakes).
TEST(AppConfigTest, TokenAddressesMustBeHttpsUnlessOnThisComputer) {
    const struct {
        const char* address;
        bool accepted;
    } addresses[] = {
        {"https://oauth2.googleapis.com/token", true},
        {"HTTPS://OAUTH2.GOOGLEAPIS.COM/token", true},
        {"http://127.0.0.1:4000/token", true},
        {"http://127.9.8.7", true},
        {"http://localhost:8080", true},
        {"http://[::1]:9000/", true},
        {"http://oauth2.googleapis.com/token", false},
        {"http://192.168.1.5:8000", false},
        {"http://127.0.0.1.example.com/token", false},
        {"http://localhost.example.com", false},
        {"http://128.0.0.1", false},
        {"ftp://127.0.0.1/token", false},
        {"oauth2.googleapis.com/token", false},
        {"https://", false},
        {"", false},
    };
    const char* settings[] = {"makerServerBaseUrl", "googleTokenUrl", "googleRevokeUrl", "googleUserInfoUrl",
                              "driveApiOrigin"};
    for (const char* setting : settings) {
        for (const auto& a : addresses) {
            SCOPED_TRACE(std::string(setting) + " = " + a.address);
            AppConfig config;
            const QByteArray json = QByteArray(R"({")") + setting + R"(": ")" + a.address + R"("})";
            if (a.accepted) {
                EXPECT_NO_THROW(config.applyOverrides(json));
                continue;
            }
            try {
                config.applyOverrides(json);
                ADD_FAILURE() << "accepted";
            } catch (const AppError& error) {
                EXPECT_EQ(error.text(), QStringLiteral("The configuration setting %1 must be an https address: %2")
                                            .arg(QLatin1String(setting), QLatin1String(a.address)));
            }
        }
    }
}

}  // namespace
