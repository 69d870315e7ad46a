/*
 * Prints profiles to PDF and checks the file's name, its contents and the way it is shared. The
 * tests with the editor click print, wait for the fake share service to receive a file, and read
 * that file back as text, fonts and links. A fixed clock keeps the date in names and pages
 * predictable. The remaining tests call the naming function and the builder directly, to cover
 * long names and names in other scripts without a screen.
 */
#include "customers/measurements/MeasurementProfileEditorFixture.h"

#include "customers/measurements/MeasurementProfilePdfBuilder.h"
#include "platform/core/ProgramFiles.h"
#include "support/FakeClock.h"
#include "support/FakeShareService.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"
#include "ui/preferences/LocaleNotifier.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

namespace {

class MeasurementProfilePdfTest : public MeasurementProfileEditorFixture {
protected:
    // Prints what the editor shows and returns the shared file's path.
    QString print() {
        // The number of shared files before the click tells a new file from an earlier one. If
        // none arrives in time the path is empty, which callers should check before reading the
        // file.
        const qsizetype before = share.sharedFiles.size();
        app.find<QToolButton>(QStringLiteral("printProfile"))->click();
        if (!TestApp::waitUntil([&] { return share.sharedFiles.size() > before; })) {
            return {};
        }
        return share.sharedFiles.back().filePath;
    }

    FakeClock clock;  // 15 March 2024
    FakeShareService share;
};

// The profile is printed from what the fields hold, not from the database. That is why the waist
// of 36,5, which a save would refuse, appears on the page just as it was typed.
TEST_F(MeasurementProfilePdfTest, PrintsTheProfileOnA4WithItsLinkAndSharesItWithoutText) {
    const std::int64_t customer = addCustomer(QStringLiteral("Siti Aminah (KL)"));
    ASSERT_TRUE(openNewProfile(customer, QStringLiteral("Siti Aminah (KL)")));
    type(edit(QStringLiteral("profileLabel")), QStringLiteral("Baju Kurung"));
    type(measurement(QStringLiteral("chestCircumferenceNew")), QStringLiteral("36.5"));
    type(measurement(QStringLiteral("waist")), QStringLiteral("36,5"));
    app.find<QPlainTextEdit>(QStringLiteral("profileNotes"))->setPlainText(QStringLiteral("Longer sleeves"));

    const QString path = print();
    ASSERT_FALSE(path.isEmpty());
    // The closing bracket of (KL) becomes an underscore and the separator adds another, hence the
    // two before Baju.
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("profile_Siti_Aminah_KL__Baju_Kurung_2024-03-15.pdf"));
    EXPECT_EQ(QFileInfo(path).dir().dirName(), QStringLiteral("measurement_profiles"));
    EXPECT_EQ(share.sharedFiles.back().text, std::nullopt);

    const PdfReader pdf(path);
    EXPECT_TRUE(pdf.pageSize().contains(QStringLiteral("A4"))) << pdf.pageSize().toStdString();
    EXPECT_TRUE(pdf.fonts().contains(QStringLiteral("LiberationSans")));
    const QString text = pdf.text();
    for (const char* expected :
         {"Measurement profile", "Customer: Siti Aminah (KL)", "Profile: Baju Kurung", "Gender: Male",
          "Date: 2024-03-15", "Units: cm", "Body measurements", "Bust / chest circumference", "36.5 cm",
          "Waist to hem", "36,5 cm", "Posture: Normal", "Shoulder balance: Even", "Notes", "Longer sleeves",
          "tavrosel.app"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // A group in which no field was filled in is left out together with its heading.
    EXPECT_FALSE(text.contains(QStringLiteral("Arm measurements")));
    // The address must be a real link in the PDF and not only text, and it must be the only one.
    EXPECT_EQ(pdf.uriLinks(), QStringList{QStringLiteral("https://tavrosel.app")});
    // Printing saves nothing.
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM measurement_profiles WHERE customer_id = ?"), customer),
        0);
}

// Covers what is printed when nothing was entered: the name falls back to the customer's number,
// the label to a translated placeholder, and groups without values disappear. Printing works
// without a label even though saving demands one.
TEST_F(MeasurementProfilePdfTest, EmptyProfileInMalayPrintsFallbacksAndNoMeasurementGroups) {
    // A language change rebuilds every page; wait until the old home page is gone.
    QPointer<QWidget> englishHome = app.router().currentPage();
    app.scope().read(localeProvider).setLocaleCode(QStringLiteral("ms"));
    ASSERT_TRUE(TestApp::waitUntil([&] { return englishHome.isNull(); }));
    ASSERT_TRUE(app.waitForLocation(QStringLiteral("/")));
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    // Opened from an address without the name.
    app.router().push(QStringLiteral("/customers/%1/profiles").arg(customer));
    ASSERT_TRUE(app.waitForLocation(QStringLiteral("/customers/%1/profiles").arg(customer)));
    waitFor<QToolButton>(QStringLiteral("customerDetailAdd"))->click();
    ASSERT_TRUE(chooseSheetEntry(QStringLiteral("customerAddProfileEntry")));
    // The fixture's openNewProfile would go through the detail page with a name, so the steps are
    // taken one by one here.
    ASSERT_TRUE(waitForEditor());

    const QString path = print();
    // For customer 1 the name is profile_Customer_1_Nama_profil_2024-03-15.pdf, as the space and
    // the number sign together give one underscore.
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("profile_Customer_%1_Nama_profil_2024-03-15.pdf").arg(customer));
    const QString text = PdfReader(path).text();
    // The line captions are expected in English, while the placeholder and the chosen values are
    // in Malay.
    for (const QString& expected :
         {QStringLiteral("Customer: Customer #%1").arg(customer), QStringLiteral("Profile: Nama profil"),
          QStringLiteral("Gender: Lelaki"), QStringLiteral("Posture & fit"),
          QStringLiteral("Posture: Normal"), QStringLiteral("Shoulder balance: Seimbang")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // Empty notes are left out with their heading, just like the measurement groups.
    for (const char* absent : {"Body measurements", "Arm measurements", "Waist to hem", "Notes"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    }
}

// Letters of all the scripts listed are kept, including the vowel signs in the Tamil names, so
// such customers do not end up as bare underscores. In ../etc the dots and the slash form one run,
// which leaves no path separator in the name; with the separator before it this gives two
// underscores.
TEST(MeasurementProfileFileNameTest, EveryRunOfCharactersOtherThanLettersAndDigitsBecomesOneUnderscore) {
    const QDate day(2024, 1, 5);
    const struct {
        const char* customer;
        const char* label;
        const char* expected;
    } cases[] = {
        {"Siti Aminah (KL)", "Baju Kurung", "profile_Siti_Aminah_KL__Baju_Kurung_2024-01-05.pdf"},
        {"Zoë", "../etc", "profile_Zoë__etc_2024-01-05.pdf"},
        {"陈美玲", "Baju Kurung", "profile_陈美玲_Baju_Kurung_2024-01-05.pdf"},
        {"نور عائشة", "Baju Kurung", "profile_نور_عائشة_Baju_Kurung_2024-01-05.pdf"},
        {"கமலா", "சேலை", "profile_கமலா_சேலை_2024-01-05.pdf"},
        {"Customer #12", "Nama profil", "profile_Customer_12_Nama_profil_2024-01-05.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measurementProfileFileName(QString::fromUtf8(c.customer), QString::fromUtf8(c.label), day),
                  QString::fromUtf8(c.expected))
            << c.customer;
    }
}

// The two names differ only in their last character, which a plain cut would drop. The shortened
// name must therefore depend on the whole original, or the second customer's file would replace
// the first one's.
TEST(MeasurementProfileFileNameTest, ALongNameIsCutAndKeptApartFromOthersThatBeginAlike) {
    const QDate day(2024, 1, 5);
    // Each of these characters takes three bytes in UTF-8, so the customer part alone comes to 898
    // bytes with the last letter.
    const QString longName = QStringLiteral("陈").repeated(299);
    const QString first = measurementProfileFileName(longName + QStringLiteral("A"), QStringLiteral("Baju"), day);
    const QString second = measurementProfileFileName(longName + QStringLiteral("B"), QStringLiteral("Baju"), day);
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        // The length is measured in bytes, not in characters, since one character may take
        // several.
        EXPECT_LE(name.toUtf8().size(), 142) << name.toStdString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("profile_陈陈"))) << name.toStdString();
        // Only the customer part is shortened here; the label, the date and the extension stay
        // whole.
        EXPECT_TRUE(name.endsWith(QStringLiteral("_Baju_2024-01-05.pdf"))) << name.toStdString();
        // A shortened name must still be recognised as one of the program's own files in that
        // folder.
        EXPECT_TRUE(ProgramFiles::measurementProfilesFolder().isProgramFileName(name)) << name.toStdString();
    }
}

// Label and date are the same for all three, so only the customer can keep the files apart. The
// last name is 300 characters long and has to be shortened before it can be a file name.
TEST(MeasurementProfilePdfFilesTest, CustomersNamedInOtherScriptsOrAtLengthGetFilesOfTheirOwn) {
    // Set up before the builder runs, so that the files go to a temporary documents folder, which
    // is the one counted at the end.
    TempAppPaths paths;
    FakeClock clock;
    QStringList written;
    for (const QString& customer : {QStringLiteral("陈美玲"), QStringLiteral("نور عائشة"), QStringLiteral("Aminah").repeated(50)}) {
        MeasurementProfilePdfInput input;
        input.customer = customer;
        input.profileLabel = QStringLiteral("Baju Kurung");
        written << measurementProfilePdfBuilder().buildMeasurementProfilePdf(input);
    }
    written.removeDuplicates();
    EXPECT_EQ(written.size(), 3);
    // Counting the files on disk as well shows that each returned path stands for a file that was
    // really written and not replaced by a later one.
    EXPECT_EQ(QDir(paths.documents() + QStringLiteral("/measurement_profiles")).entryList(QDir::Files).size(), 3);
}

}  // namespace
