/*
 * Checks the deletion of pictures that belonged to dropped databases, using real database and
 * picture files in a temporary folder. Each case drops one database naming a picture and varies
 * the databases that are kept. The picture may go only if all of those can be read and none names
 * it.
 */
#include "cloud/backup/DroppedCopyPictures.h"

#include "data/AppDatabase.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

namespace {

class DroppedCopyPicturesTest : public ::testing::Test {
protected:
    // A database of the program whose image rows name these paths.
    QString databaseNaming(const QStringList& pictures) {
        // The counter gives each call a new file, so the inserted customer and profile get id 1,
        // which the image rows rely on.
        const QString path = folder.filePath(QStringLiteral("made-%1.sqlite").arg(++madeFiles));
        AppDatabase made([path] { return path; });
        made.execute("INSERT INTO customers (full_name, phone) VALUES ('Aisyah', '60123')", {}, "customers");
        made.execute("INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'M', 'f')", {},
                     "measurement_profiles");
        for (const QString& picture : pictures) {
            made.execute("INSERT INTO image_metadata (customer_id, profile_id, type, file_name) VALUES (1, 1, 'design', ?)",
                         {picture}, "image_metadata");
        }
        return path;
    }

    // Must stay above the documents member, whose initialiser uses this folder's path.
    QTemporaryDir folder;
    QDir documents{folder.filePath("Documents")};
    int madeFiles = 0;
};

TEST_F(DroppedCopyPicturesTest, APictureGoesOnlyWhenEveryKeptDatabaseIsReadAndNoneNamesIt) {
    const QString picture = documents.filePath("images/img_1000000000001.jpg");
    const QString garbage = folder.filePath("garbage.sqlite");
    // The file exists but is no database, so this tests a failed read and not a missing file.
    writeTestFile(garbage, QByteArray(8192, 'g'));
    struct Case {
        const char* name;
        QStringList kept;
        bool deleted;
    };
    // The third case has another folder and other separators but the same file name,
    // img_1000000000001.jpg; that name alone must save the picture.
    const Case cases[] = {
        {"no kept database names it", {databaseNaming({documents.filePath("images/img_1000000000002.jpg")})}, true},
        {"a kept database names it", {databaseNaming({}), databaseNaming({picture})}, false},
        // A backup made on another computer names its pictures by that computer's paths.
        {"a kept database names it by another folder",
         {databaseNaming({"C:\\Users\\ros\\Documents\\images\\img_1000000000001.jpg"})}, false},
        {"a kept database cannot be read", {databaseNaming({}), garbage}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since the first one deletes it.
        writeTestFile(picture, "picture");

        deletePicturesOnlyNamedBy({databaseNaming({picture})}, c.kept, documents);

        EXPECT_EQ(QFileInfo::exists(picture), !c.deleted);
    }
}

}  // namespace
