/*
 * Draws the invoice sheet in each theme and measures whether its orders heading stands out from
 * the background.
 */
#include "documents/invoices/GenerateInvoiceSheet.h"
#include "documents/invoices/OrderChoiceModel.h"
#include "support/Contrast.h"
#include "support/InEachTheme.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(GenerateInvoiceSheetTest, TheOrdersHeadingIsReadableOnTheSheetInBothThemes) {
    inEachTheme([](const ThemeColors&) {
        GenerateInvoiceSheet sheet(new OrderChoiceModel({}, {}, {}, false, nullptr), nullptr);
        sheet.show();
        auto* heading = sheet.findChild<QLabel*>(QStringLiteral("invoiceOrdersHeading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), "Orders");
        const QImage picture = heading->grab().toImage();
        // Works on the drawn pixels: the commonest colour serves as the background, and the
        // strongest contrast against it must reach 4.5.
        EXPECT_GE(strongestContrast(picture, commonestColour(picture)), 4.5);
    });
}

}  // namespace
