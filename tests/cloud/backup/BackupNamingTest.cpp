/*
 * Pins down the name a backup gets from its start time and the MIME type an image gets from its
 * file extension.
 */
#include "cloud/backup/BackupFileName.h"
#include "cloud/backup/ImageMimeType.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace {

TEST(BackupNamingTest, ABackupIsNamedByItsLocalStartTimeWithoutColonsAndDots) {
    // The digits of the time run together after the T, milliseconds last: 13:45:12.345 becomes
    // 134512345.
    EXPECT_EQ(backupFileName(QDateTime(QDate(2024, 5, 1), QTime(13, 45, 12, 345))),
              "backup-2024-05-01T134512345.sqlite");
    EXPECT_EQ(backupFileName(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "backup-2024-12-31T000000000.sqlite");
    // A UTC time is named in local (Malaysian) time.
    EXPECT_EQ(backupFileName(QDateTime(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC)),
              "backup-2024-05-02T040000000.sqlite");
}

TEST(BackupNamingTest, AnImageIsUploadedWithTheMimeTypeOfItsExtension) {
    // The case of the extension does not matter, and an extension outside the known ones, or none,
    // falls back to application/octet-stream.
    const std::pair<const char*, const char*> cases[] = {
        {"/p/a.jpg", "image/jpeg"},       {"/p/A.JPG", "image/jpeg"},  {"/p/a.jpeg", "image/jpeg"},
        {"/p/a.png", "image/png"},        {"/p/a.HEIC", "image/heic"}, {"/p/a.webp", "application/octet-stream"},
        {"/p/noext", "application/octet-stream"},
    };
    for (const auto& [path, mimeType] : cases) {
        EXPECT_EQ(imageMimeType(path), mimeType) << path;
    }
}

}  // namespace
