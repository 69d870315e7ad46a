/*
 * Checks the 16:9 cut from the middle of a shop picture and the size it is uploaded in, at most
 * 1600 x 900.
 */
#include "directory/ShopImageCut.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QSize picture;
    QRect cut;
    QSize upload;
};

TEST(ShopImageCut, CutsTheCentredWideShapeAndLimitsTheUploadSize) {
    const Case cases[] = {
        {{4000, 3000}, {0, 375, 4000, 2250}, {1600, 900}},
        {{1000, 1000}, {0, 219, 1000, 563}, {1000, 563}},  // 562.5 and 218.5 go away from zero
        {{1920, 1080}, {0, 0, 1920, 1080}, {1600, 900}},
        {{1600, 900}, {0, 0, 1600, 900}, {1600, 900}},
        {{3000, 1000}, {611, 0, 1778, 1000}, {1600, 900}},  // wider than 16:9: the height is kept
        {{1, 1}, {0, 0, 1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(shopImageCut(c.picture), c.cut);
        // Smaller cuts are not enlarged: 1000 x 563 stays as it is, while 4000 x 2250 shrinks to
        // 1600 x 900.
        EXPECT_EQ(shopImageUploadSize(c.cut.size()), c.upload);
    }
}

}  // namespace
