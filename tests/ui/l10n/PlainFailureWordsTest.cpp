/*
 * Runs a table of recorded failure texts through plainFailureWords, once for English and once for
 * Malay, with "Google Drive" as the service name. Some rows must come back as a sentence about the
 * service, in the language asked for; the others keep their own words in both languages. Whole
 * sentences are compared, so a change of wording in either language has to be made here as well.
 */
#include "ui/l10n/PlainFailureWords.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainFailureWordsTest, AFailureReadsInTheUsersTermsWithoutClassNamesOrAddresses) {
    struct Case {
        const char* recorded;
        const char* english;
        const char* malay;
    };
    // The two "Bad state: " rows end differently: the unlinked account has a sentence in each
    // language, while the database text just loses its prefix and stays English even when Malay is
    // asked for.
    const Case cases[] = {
        {"HttpException: GET http://127.0.0.1:9/drive/v3/files failed: the connection was refused",
         "Google Drive could not be reached. Check the internet connection and try again.",
         "Google Drive tidak dapat dihubungi. Semak sambungan internet dan cuba lagi."},
        {"HttpException: POST https://www.googleapis.com/upload/drive/v3/files timed out after 30 s",
         "Google Drive could not be reached. Check the internet connection and try again.",
         "Google Drive tidak dapat dihubungi. Semak sambungan internet dan cuba lagi."},
        // A sign-in or service call that was never wrapped reads the same.
        {"POST https://oauth2.googleapis.com/token failed: the host name was not found",
         "Google Drive could not be reached. Check the internet connection and try again.",
         "Google Drive tidak dapat dihubungi. Semak sambungan internet dan cuba lagi."},
        {"HttpException: Failed to list files: HTTP 403: <html><body>quota</body></html>",
         "Google Drive refused the request. Try again later.", "Google Drive menolak permintaan ini. Cuba lagi nanti."},
        {"Bad state: Google account not linked", "Google Drive is not linked.", "Google Drive belum dipaut."},
        {"Bad state: Database file not found for backup", "Database file not found for backup",
         "Database file not found for backup"},
        // The program's own sentences, and a service's own message, pass as they are.
        {"Drive permission is required to access backups.", "Drive permission is required to access backups.",
         "Drive permission is required to access backups."},
        {"oops: down", "oops: down", "oops: down"},
        // Only a request line at the start counts as one.
        {"The GET http://x failed: note", "The GET http://x failed: note", "The GET http://x failed: note"},
    };
    for (const Case& c : cases) {
        // Names the recorded text in a failure's output, since the two checks below are shared by
        // all the rows.
        SCOPED_TRACE(c.recorded);
        EXPECT_EQ(plainFailureWords(c.recorded, "Google Drive", false), c.english);
        EXPECT_EQ(plainFailureWords(c.recorded, "Google Drive", true), c.malay);
    }
}

}  // namespace
