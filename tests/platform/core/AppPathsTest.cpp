/*
 * Checks on real temporary folders that AppPaths creates the folders it hands out with access for
 * the owner alone, leaves an existing folder's permissions as they are, and throws AppError when a
 * folder cannot be made.
 */
#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

TEST(AppPathsTest, FoldersItMakesForItsOwnFilesAreTheUsersAlone) {
    QTemporaryDir root;
    const AppPaths paths(root.filePath("Documents"), root.filePath("tmp"), root.filePath("share/Tavrosel"));
    EXPECT_EQ(storedPermissions(paths.applicationDataFolder()), ownerOnly);
    EXPECT_EQ(storedPermissions(paths.documentsSubfolder("measurement_profiles")), ownerOnly);

    // A folder that was there already keeps what its owner gave it.
    const QFile::Permissions shared = ownerOnly | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(QDir().mkpath(root.filePath("Documents/analytics")));
    // Setting the mode explicitly keeps the expected value independent of the umask mkpath worked
    // under.
    ASSERT_TRUE(QFile::setPermissions(root.filePath("Documents/analytics"), shared));
    EXPECT_EQ(storedPermissions(paths.documentsSubfolder("analytics")), shared);
}

TEST(AppPathsTest, AFolderThatCannotBeMadeIsAnError) {
    QTemporaryDir root;
    // A plain file takes the parent's name, so nothing can be created beneath it, even by a
    // superuser whom folder permissions would not stop.
    writeTestFile(root.filePath("Documents"), "a file where the folder should be");
    const AppPaths paths(root.filePath("Documents"), root.filePath("tmp"), root.filePath("Documents/appdata"));
    EXPECT_THROW(paths.documentsSubfolder("images"), AppError);
    EXPECT_THROW(paths.applicationDataFolder(), AppError);
}

}  // namespace
