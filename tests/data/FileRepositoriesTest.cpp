/*
 * Tests the quotation and image repositories on a temporary database: the numbering of quotations,
 * the order of watched lists, the moves of an image between those on Drive and those not, and the
 * wipe. Most tests write through a repository and then read back, or let a watched list arrive
 * with deliverPosted(). The last two give up the fixture's database first and reach the customers
 * through a ProviderScope, to see what the wipe and the end of a scope do to live queries and to
 * the file.
 */
#include "DatabaseTest.h"
#include "Deliveries.h"

#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/ImageRepository.h"
#include "data/QuotationsRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"

namespace {

class FileRepositoriesTest : public DatabaseTest {
protected:
    QObject screen;
    // Both repositories are built on the base class's db, which exists by then. A test that resets
    // db must not use them afterwards.
    ImageRepository images{*db};
    QuotationsRepository quotations{*db};

    std::int64_t addQuotation(qint64 createdAt, std::int64_t customerId = 1) {
        return quotations.insertQuotation(quotationInsertCompanion(customerId, "Q", "/q.pdf",
                                                                   QDateTime::fromSecsSinceEpoch(createdAt), 1.0,
                                                                   Value<std::optional<QString>>::absent()));
    }
    std::int64_t addImage(std::optional<std::int64_t> orderId = std::nullopt) {
        // The notes start as "old", so a test can see whether an update left them alone.
        return images.insertImage(ImageMetadataCompanion{.customerId = 1, .profileId = 2, .orderId = orderId,
                                                         .type = "design", .fileName = "/a.jpg",
                                                         .notes = std::optional<QString>("old")});
    }
};

TEST_F(FileRepositoriesTest, QuotationNumbersContinueAfterDeletesAndTheWipe) {
    EXPECT_EQ(quotations.nextQuotationSequence(), 1);
    for (int i = 0; i < 5; ++i) {
        addQuotation(100);
    }
    for (std::int64_t id = 1; id <= 5; ++id) {
        EXPECT_EQ(quotations.deleteQuotation(id), 1);
    }
    // Row 5 is gone already: deleting it again reports 0 rows rather than failing.
    EXPECT_EQ(quotations.deleteQuotation(5), 0);
    // The table is empty again, so a number worked out from the highest id left would be 1.
    // Getting 6 shows that the number of a deleted quotation is not handed out twice.
    EXPECT_EQ(quotations.nextQuotationSequence(), 6);
    db->wipeAllTables();
    EXPECT_EQ(quotations.nextQuotationSequence(), 6);
    // The row gets the very id foretold above: the wipe restarts neither the sequence nor the ids.
    EXPECT_EQ(addQuotation(100), 6);
}

TEST_F(FileRepositoriesTest, WatchesQuotationsNewestFirstAndUpdatesThem) {
    const auto older = addQuotation(100);
    const auto newer = addQuotation(200);
    // Made within the same second as the one before: still the newer of the two.
    const auto newest = addQuotation(200);
    // The newest of all, but of customer 2: it must not show in the list of customer 1.
    addQuotation(300, 2);
    Deliveries<QuotationFile> seen(quotations.watchQuotationsOfCustomer(&screen, 1));
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    ASSERT_EQ(seen.data[0].size(), 3u);
    EXPECT_EQ(seen.data[0][0].id, newest);
    EXPECT_EQ(seen.data[0][1].id, newer);
    EXPECT_EQ(seen.data[0][2].id, older);

    EXPECT_TRUE(quotations.updateQuotationFile(older, "/new.pdf", 42.5, QString("[]")));
    EXPECT_FALSE(quotations.updateQuotationFile(99, "/new.pdf", 42.5, std::nullopt));
    deliverPosted();
    // One delivery more, not two: the update of id 99 found no row.
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1][2].filePath, "/new.pdf");
    EXPECT_EQ(seen.data[1][2].totalAmount, 42.5);
    EXPECT_EQ(seen.data[1][2].lineItemsJson, "[]");
}

TEST_F(FileRepositoriesTest, UpdatesImageDetailsAndDriveCopies) {
    const auto id = addImage();
    // Empty notes leave the stored ones as they are, while file name and type are replaced.
    images.updateImageDetails(id, "/b.jpg", "", "fitting");
    auto image = images.getImagesNotOnDrive().at(0);
    EXPECT_EQ(image.fileName, "/b.jpg");
    EXPECT_EQ(image.type, "fitting");
    EXPECT_EQ(image.notes, "old");
    images.updateImageDetails(id, "/b.jpg", "new", "fitting");
    EXPECT_EQ(images.getImagesNotOnDrive().at(0).notes, "new");

    EXPECT_EQ(images.setImageDriveFileId(id, QString("drive-1")), 1);
    EXPECT_EQ(images.getImagesOnDrive().size(), 1u);
    // An empty optional clears the Drive id, which moves the row back to the other list.
    EXPECT_EQ(images.setImageDriveFileId(id, std::nullopt), 1);
    EXPECT_TRUE(images.getImagesOnDrive().empty());
    EXPECT_EQ(images.getImagesNotOnDrive().size(), 1u);
    EXPECT_EQ(images.updateImageFileName(id, "/c.jpg"), 1);
    EXPECT_EQ(images.deleteImage(id), 1);
    EXPECT_EQ(images.deleteImage(id), 0);
}

TEST_F(FileRepositoriesTest, PointingARowAtAnotherPictureLeavesNoDriveIdOfTheFormerOne) {
    const auto id = addImage();
    images.setImageDriveFileId(id, QString("drive-1"));
    // The file name stays /a.jpg, so the Drive id still fits the picture and is kept.
    images.updateImageDetails(id, "/a.jpg", "same file", "kain");
    EXPECT_EQ(images.getImagesOnDrive().size(), 1u);

    // A different file name drops the Drive id. Were drive-1 kept, the row would show /other.jpg
    // and yet name the copy of /a.jpg.
    images.updateImageDetails(id, "/other.jpg", "", "kain");
    EXPECT_EQ(images.getImagesNotOnDrive().at(0).fileName, "/other.jpg");

    // Here file name and Drive id are set together, so a picture can come with its own copy;
    // without one, as below, the id is cleared.
    images.updateImageFile(id, "/a.jpg", QString("drive-1"));
    EXPECT_EQ(images.getImagesOnDrive().at(0).fileName, "/a.jpg");
    images.updateImageFile(id, "/edited.jpg", std::nullopt);
    const ImageMeta edited = images.getImagesNotOnDrive().at(0);
    EXPECT_EQ(edited.fileName, "/edited.jpg");
    // Type and notes are left over from the calls to updateImageDetails: updateImageFile touches
    // neither.
    EXPECT_EQ(edited.type, "kain");
    EXPECT_EQ(edited.notes, "same file");
}

TEST_F(FileRepositoriesTest, ImagesOfAProfileIncludeThoseOfItsOrders) {
    addImage();
    // Both images have profile 2 but only this one has order 8, so the profile lists two and the
    // order one.
    addImage(std::optional<std::int64_t>(8));
    Deliveries<ImageMeta> ofProfile(images.watchImagesOfProfile(&screen, 2));
    Deliveries<ImageMeta> ofOrder(images.watchImagesOfOrder(&screen, 8));
    deliverPosted();
    EXPECT_EQ(ofProfile.data.at(0).size(), 2u);
    EXPECT_EQ(ofOrder.data.at(0).size(), 1u);
}

TEST_F(FileRepositoriesTest, TheWipeEmptiesEveryTableAndTellsEveryLiveQuery) {
    // The scope brings a database of its own, so the fixture's is given up first.
    db.reset();
    ProviderScope scope;
    CustomersRepository& customers = scope.read(customersRepositoryProvider);
    customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    deliverPosted();
    wipeAllTables(scope);
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_TRUE(seen.data[1].empty());
    // Id 2, not 1: the wipe removes Ana's row but does not let her id be used again.
    EXPECT_EQ(customers.insertCustomer(CustomersCompanion{.fullName = "Ben", .phone = "60123456789"}), 2);
}

TEST_F(FileRepositoriesTest, DisposingTheScopeClosesTheDatabaseAndTheNextScopeOpensTheFileAgain) {
    db.reset();
    auto scope = std::make_unique<ProviderScope>();
    scope->read(customersRepositoryProvider)
        .insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    Deliveries<Customer> seen(scope->read(customersRepositoryProvider).watchAllCustomers(&screen));
    // The first result is still queued here. Ending the scope must drop it, with neither rows nor
    // an error delivered.
    scope.reset();
    deliverPosted();
    EXPECT_EQ(seen.count(), 0u);
    ProviderScope next;
    // Ana is read back from the file, so her row was stored before the first scope went.
    EXPECT_EQ(next.read(customersRepositoryProvider).getAllCustomers().size(), 1u);
}

}  // namespace
