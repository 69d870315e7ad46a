/*
 * Creates the directory form's text fields with their checks and hints, and carries their values
 * to and from a listing. Filling writes the listing's texts as they are, while copying back trims
 * them and reduces the postcode to its digits. The typing limit, the postcode check and the copy
 * share one digit-reading function, so they agree on what counts as a digit. Copying does not
 * validate, so a caller that needs complete values runs the checks first.
 */
#include "directory/screen/DirectoryFields.h"

#include "directory/DirectoryListing.h"
#include "directory/PostcodeLookup.h"
#include "directory/screen/ListingField.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// At most five digits; a separator typed between them is kept until the value is read.
class PostcodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Digits and total length are limited apart: "50 480" has five digits in six characters and
    // passes, while a sixth digit is refused. Short input is Acceptable too, since completeness is
    // left to the field's check.
    State validate(QString& input, int&) const override {
        return postcodeDigits(input).size() <= 5 && input.size() <= 10 ? Acceptable : Invalid;
    }
};

}  // namespace

DirectoryFields::DirectoryFields(QWidget* parent)
    : shopName(new ListingField(QStringLiteral("shopNameField"), QStringLiteral("Nama Kedai/Syarikat"), 1, parent)),
      address(new ListingField(QStringLiteral("addressField"), QStringLiteral("Alamat Kedai"), 3, parent)),
      postcode(new ListingField(QStringLiteral("postcodeField"), QStringLiteral("Poscode"), 1, parent)),
      city(new ListingField(QStringLiteral("cityField"), QStringLiteral("City"), 1, parent)),
      state(new ListingField(QStringLiteral("stateField"), QStringLiteral("State"), 1, parent)),
      contactNumber(new ListingField(QStringLiteral("contactNumberField"), QStringLiteral("Contact Number"), 1, parent)),
      facebook(new ListingField(QStringLiteral("facebookField"), QStringLiteral("Facebook"), 1, parent)),
      instagram(new ListingField(QStringLiteral("instagramField"), QStringLiteral("Instagram"), 1, parent)),
      tiktok(new ListingField(QStringLiteral("tiktokField"), QStringLiteral("TikTok"), 1, parent)),
      services(new ListingField(QStringLiteral("servicesField"), QStringLiteral("Servis"), 4, parent)) {
    shopName->setCheck(notBlank(QStringLiteral("Sila isi nama kedai/syarikat")));
    address->setCheck(notBlank(QStringLiteral("Sila isi alamat kedai")));
    // Stricter than the validator: "504" can be typed but fails here. An empty string means the
    // value is fine.
    postcode->setCheck([](const QString& value) {
        return postcodeDigits(value).size() == 5 ? QString() : QStringLiteral("Masukkan poskod 5 digit");
    });
    postcode->lineEdit()->setValidator(new PostcodeValidator(postcode->lineEdit()));
    postcode->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    city->setCheck(notBlank(QStringLiteral("City diperlukan")));
    state->setCheck(notBlank(QStringLiteral("State diperlukan")));
    contactNumber->setCheck(notBlank(QStringLiteral("Sila isi nombor telefon")));
    contactNumber->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // The three social links and the services get a hint but no check here, so this form does not
    // require them.
    facebook->setHint(QStringLiteral("Contoh: https://www.facebook.com/namakedai"));
    instagram->setHint(QStringLiteral("Contoh: https://www.instagram.com/namakedai"));
    tiktok->setHint(QStringLiteral("Contoh: https://www.tiktok.com/@namakedai"));
    services->setHint(QStringLiteral(
        "Nyatakan servis yang anda tawarkan, contoh: Baju Melayu, Baju Kurung, Blazer, dan lain-lain."));
}

void DirectoryFields::fill(const DirectoryListing& listing) {
    shopName->setText(listing.shopName);
    address->setText(listing.address);
    postcode->setText(listing.postcode);
    city->setText(listing.city);
    state->setText(listing.state);
    contactNumber->setText(listing.contactNumber);
    facebook->setText(listing.facebook);
    instagram->setText(listing.instagram);
    tiktok->setText(listing.tiktok);
    services->setText(listing.services);
}

// Writes the text values alone; the listing's status, location, logo and version are the caller's
// to set.
void DirectoryFields::copyInto(DirectoryListing& listing) const {
    listing.shopName = shopName->text().trimmed();
    listing.address = address->text().trimmed();
    listing.postcode = postcodeDigits(postcode->text());
    listing.city = city->text().trimmed();
    listing.state = state->text().trimmed();
    listing.contactNumber = contactNumber->text().trimmed();
    listing.facebook = facebook->text().trimmed();
    listing.instagram = instagram->text().trimmed();
    listing.tiktok = tiktok->text().trimmed();
    listing.services = services->text().trimmed();
}

// Both the checks and the screen's edit tracking go through this array, so a field left out of it
// would be neither checked nor tracked.
std::array<ListingField*, 10> DirectoryFields::all() const {
    return {shopName, address, postcode, city, state, contactNumber, facebook, instagram, tiktok, services};
}

bool DirectoryFields::validateAll() {
    bool fine = true;
    for (ListingField* field : all()) {
        // The call stands left of && so that it runs even after an earlier field failed; the other
        // way round, the later fields would never show their messages.
        fine = field->validate() && fine;
    }
    return fine;
}
