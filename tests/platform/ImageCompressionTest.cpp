/*
 * Checks that ignoreCompressionUnavailable turns just one exception, CompressionUnavailable, into
 * an empty result.
 */
#include "platform/ImageCompression.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageCompressionHandler, OnlyTheUnavailableFacilityMeansNoFile) {
    const QString source = QStringLiteral("a.jpg");
    const QString target = QStringLiteral("a.webp");
    EXPECT_THROW(compressImageFile(source, target), CompressionUnavailable);
    EXPECT_EQ(ignoreCompressionUnavailable([&] { return compressImageFile(source, target); }), std::nullopt);
    EXPECT_EQ(ignoreCompressionUnavailable([] { return std::optional<QString>(QStringLiteral("small.webp")); }),
              QStringLiteral("small.webp"));
    // A full disk is a real error; swallowed, it would look to the caller as if compression were
    // merely unavailable.
    EXPECT_THROW(ignoreCompressionUnavailable([]() -> std::optional<QString> {
                     throw AppError(QStringLiteral("disk full"));
                 }),
                 AppError);
}

}  // namespace
