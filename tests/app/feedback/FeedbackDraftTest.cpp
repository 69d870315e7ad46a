/*
 * Checks the way a feedback draft travels through the preferences: saveDraft() turns it into
 * compact JSON text under one key, and loadDraft() parses that text back. The parsing rules are
 * pinned as well. A missing or null field takes its default, while a missing or unreadable
 * updatedAt or a field of the wrong type makes the whole draft count as absent. Reading never
 * alters the stored text.
 */
#include "app/errors/FeedbackStore.h"
#include "app/feedback/FeedbackDraft.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

FeedbackDraft sampleDraft() {
    FeedbackDraft draft;
    draft.category = FeedbackCategory::bug;
    draft.message = QStringLiteral("Invoice total is wrong");
    draft.includeDiagnostics = false;
    // The 20 milliseconds show the zero padding: the stored text must end in ".020".
    draft.updatedAt = QDateTime(QDate(2024, 5, 1), QTime(9, 0, 1, 20));
    return draft;
}

TEST(FeedbackDraftTest, SavesItsJsonTextUnderTheDraftKeyAndReadsItBack) {
    TempPreferences prefs;
    FeedbackStore store;
    EXPECT_FALSE(store.loadDraft().has_value());

    store.saveDraft(sampleDraft());
    EXPECT_EQ(prefs.fileContent().value(FeedbackStore::draftKey).toString(),
              R"({"category":"bug","message":"Invoice total is wrong","contactInfo":null,)"
              R"("includeDiagnostics":false,"updatedAt":"2024-05-01T09:00:01.020"})");

    FeedbackDraft withContact = sampleDraft();
    withContact.contactInfo = QStringLiteral("012-345 6789");
    store.saveDraft(withContact);
    // A second store object does the reading, so the draft has to come from the preferences and
    // not from a member of the first.
    const std::optional<FeedbackDraft> loaded = FeedbackStore().loadDraft();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->toJson(), withContact.toJson());

    store.clearDraft();
    EXPECT_FALSE(prefs.fileContent().contains(FeedbackStore::draftKey));
}

TEST(FeedbackDraftTest, MissingValuesTakeTheirDefaults) {
    const std::optional<FeedbackDraft> draft =
        FeedbackDraft::fromJson(nlohmann::ordered_json::parse(R"({"updatedAt":"2024-05-01T09:00:01.020"})"));
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->category, FeedbackCategory::general);
    EXPECT_EQ(draft->message, "");
    EXPECT_EQ(draft->contactInfo, std::nullopt);
    EXPECT_TRUE(draft->includeDiagnostics);

    // "Bug" with a capital is not a known category name and falls back to general without spoiling
    // the draft. A date without a time is enough for updatedAt.
    const std::optional<FeedbackDraft> nulls = FeedbackDraft::fromJson(nlohmann::ordered_json::parse(
        R"({"category":"Bug","message":null,"includeDiagnostics":null,"updatedAt":"2024-05-01"})"));
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(nulls->category, FeedbackCategory::general);
    EXPECT_TRUE(nulls->includeDiagnostics);
}

TEST(FeedbackDraftTest, UnusableStoredDraftsAreIgnoredAndKept) {
    TempPreferences prefs;
    // The last three texts have a good date, so the wrong type of one field alone must reject
    // them.
    for (const QString text : {"", "{", "[]", R"({"message":"x"})", R"({"message":"x","updatedAt":"soon"})",
                               R"({"message":3,"updatedAt":"2024-05-01"})",
                               R"({"includeDiagnostics":"yes","updatedAt":"2024-05-01"})",
                               R"({"contactInfo":false,"updatedAt":"2024-05-01"})"}) {
        prefs.store().setString(FeedbackStore::draftKey, text);
        EXPECT_FALSE(FeedbackStore().loadDraft().has_value()) << text.toStdString();
        EXPECT_EQ(prefs.store().getString(FeedbackStore::draftKey), text);
    }
}

}  // namespace
