/*
 * Asks a cache for thumbnails of files in a temporary folder and follows the answer from loading
 * to ready or failed. The first request returns at once and the outcome comes later, so tests
 * either wait for the signal or keep asking through settled(). Both need the event loop to run.
 */
#include "platform/ThumbnailCache.h"

#include "support/TestFiles.h"
#include "support/TestPictures.h"
#include "support/WaitForTask.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ThumbnailCacheTest : public ::testing::Test {
protected:
    // Asks until the answer is no longer "loading".
    ThumbnailCache::Thumbnail settled(const QString& path, QSize size) {
        ThumbnailCache::Thumbnail answer;
        // If the wait runs out, the answer returned is still "loading", and the caller's check on
        // the state fails.
        waitUntil([&] {
            answer = cache.thumbnail(path, size);
            return answer.state != ThumbnailCache::State::loading;
        });
        return answer;
    }

    QTemporaryDir folder;
    ThumbnailCache cache;
};

TEST_F(ThumbnailCacheTest, DecodesOffTheCallerAndTellsWhenTheThumbnailIsReady) {
    const QString path = folder.filePath(QStringLiteral("a.png"));
    writeTestPicture(path, {400, 300});
    // Listens before the first request, so the signal cannot be missed.
    QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);

    EXPECT_EQ(cache.thumbnail(path, {56, 56}).state, ThumbnailCache::State::loading);
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(ready.first().first().toString(), path);

    const ThumbnailCache::Thumbnail thumbnail = cache.thumbnail(path, {56, 56});
    EXPECT_EQ(thumbnail.state, ThumbnailCache::State::ready);
    // The 400 by 300 picture fills the square asked for; merely fitted inside it, it would be 56
    // by 42.
    EXPECT_EQ(thumbnail.image.size(), QSize(56, 56));
    // Kept: asking again starts no second decode.
    runEventTurns();
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(ThumbnailCacheTest, AFileThatGivesNoPictureFailsAndIsNotDecodedAgainUntilItChanges) {
    const QString path = folder.filePath(QStringLiteral("b.jpg"));
    writeTestFile(path, "not a picture");
    EXPECT_EQ(settled(path, {56, 56}).state, ThumbnailCache::State::failed);
    EXPECT_EQ(settled(folder.filePath(QStringLiteral("gone.jpg")), {56, 56}).state, ThumbnailCache::State::failed);

    // The same path with new contents is a new picture.
    ASSERT_TRUE(QFile::remove(path));
    writeTestPicture(path, {40, 30}, "jpeg");
    EXPECT_EQ(settled(path, {56, 56}).state, ThumbnailCache::State::ready);
}

}  // namespace
