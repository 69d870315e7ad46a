/*
 * Pins the exact wording of the customer texts in English and Malay, and the form of the WhatsApp
 * and SMS links. The functions are called directly with plain values, with no app or database. The
 * link checks take the URLs apart again, to show that odd characters in a phone stay within it.
 */
#include "customers/CustomerContact.h"
#include "customers/CustomerDeletion.h"
#include "customers/CustomerTileSubtitle.h"
#include "customers/GenderDisplayText.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Zero takes the plural, and each count chooses its form by itself.
TEST(CustomerTextsTest, TileSubtitleUsesSingularOnlyForOne) {
    EXPECT_EQ(customerTileSubtitle(0, 0), "0 profiles • 0 active orders");
    EXPECT_EQ(customerTileSubtitle(1, 1), "1 profile • 1 active order");
    EXPECT_EQ(customerTileSubtitle(3, 2), "3 profiles • 2 active orders");
}

// The flag selects Malay. Case and outer blanks do not matter for the two known values; other text
// is shown as stored, and blank or null gives the "not set" text.
TEST(CustomerTextsTest, GenderIsTranslatedOnlyForMaleAndFemale) {
    EXPECT_EQ(genderDisplayText(QStringLiteral(" MALE "), false), "Male");
    EXPECT_EQ(genderDisplayText(QStringLiteral("female"), true), "Perempuan");
    EXPECT_EQ(genderDisplayText(QStringLiteral("Unspecified"), true), "Unspecified");
    EXPECT_EQ(genderDisplayText(QStringLiteral("  "), false), "No gender set");
    EXPECT_EQ(genderDisplayText(QString(), true), "Tiada jantina ditetapkan");
}

// One count above zero is enough for the long message, which then names both, even the one that is
// 0. Placeholders inside the name must not be filled with the counts.
TEST(CustomerTextsTest, DeleteMessageNamesTheCountsOnlyWithDependants) {
    EXPECT_EQ(deleteCustomerMessage("Ali", 0, 0, false), "Delete Ali? This cannot be undone.");
    EXPECT_EQ(deleteCustomerMessage("Ali", 2, 0, false),
              "Delete Ali? This will also delete 2 measurement profile(s) and 0 order(s) for this customer. "
              "This cannot be undone.");
    EXPECT_EQ(deleteCustomerMessage("Ali", 0, 1, true),
              "Padam Ali? Tindakan ini juga akan memadam 0 profil ukuran dan 1 tempahan pelanggan ini. "
              "Tindakan ini tidak boleh diundur.");
    // A name that looks like a placeholder stays as it is.
    EXPECT_EQ(
        deleteCustomerMessage("%2 %3", 4, 5, false),
        "Delete %2 %3? This will also delete 4 measurement profile(s) and 5 order(s) for this customer. "
        "This cannot be undone.");
}

TEST(CustomerTextsTest, ContactLinksKeepAnyPhoneInsideItsOneValue) {
    EXPECT_EQ(whatsAppChatLink("60123456789").toString(), "whatsapp://send?phone=60123456789");
    EXPECT_EQ(smsLink("60123456789").toString(), "sms:60123456789");
    // These hold characters that would otherwise start a new parameter, a query or a fragment, and
    // a literal %20 that must not turn into a space.
    for (const QString& phone :
         {QStringLiteral("60 12&text=hi#x"), QStringLiteral("60+1%20?a"), QStringLiteral("6012 345")}) {
        const QUrl whatsApp = whatsAppChatLink(phone);
        EXPECT_EQ(whatsApp.scheme(), "whatsapp");
        EXPECT_EQ(whatsApp.host(), "send");
        EXPECT_FALSE(whatsApp.hasFragment()) << phone.toStdString();
        const QUrlQuery query(whatsApp);
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1) << phone.toStdString();
        // The value is taken encoded and decoded exactly once, so a literal %20 in the phone has
        // to come back as those three characters.
        EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue("phone", QUrl::FullyEncoded).toLatin1()),
                  phone);

        // Parsed again from its encoded form, as a program receiving the link would see it.
        const QUrl sms = QUrl::fromEncoded(smsLink(phone).toEncoded());
        EXPECT_EQ(sms.scheme(), "sms");
        EXPECT_FALSE(sms.hasQuery()) << phone.toStdString();
        EXPECT_FALSE(sms.hasFragment()) << phone.toStdString();
        EXPECT_EQ(sms.path(QUrl::FullyDecoded), phone);
    }
}

}  // namespace
