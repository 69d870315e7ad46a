#include "ui/widgets/BrandLogo.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The size the hosts lay the logo out by is read from the file's header, without decoding the
// picture: it must be the picture's own size, a quarter of it.
TEST(BrandLogoTest, SuggestsAQuarterOfThePicturesSize) {
    const QImage picture(":/assets/fulltext_logo_black.webp");
    ASSERT_FALSE(picture.isNull());
    BrandLogo logo;
    EXPECT_EQ(logo.sizeHint(), picture.size() / 4);
}

}  // namespace
