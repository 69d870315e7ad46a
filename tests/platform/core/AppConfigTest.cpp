#include "platform/core/AppConfig.h"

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

}  // namespace
