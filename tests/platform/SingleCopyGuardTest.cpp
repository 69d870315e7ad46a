/*
 * Claims the single-copy lock in a temporary data folder and checks that the lock file grants
 * reading and writing to its owner and nothing to others.
 */
#include "platform/SingleCopyGuard.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleCopyGuardTest, TheLockFileOfTheFirstCopyIsTheUsersAlone) {
    TempAppPaths paths;
    SingleCopyGuard guard;
    ASSERT_EQ(guard.claim(), SingleCopyGuard::Start::first);
    const QString lockFile = QDir(paths.paths().applicationDataFolder()).filePath(QStringLiteral("tavrosel.lock"));
    EXPECT_EQ(storedPermissions(lockFile), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace
