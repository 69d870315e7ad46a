/*
 * Checks how the values of custom fields are kept: one JSON object in a single preference, with a
 * profile id as key and an object of field ids and texts below it. The tests put raw text under
 * that key, call the store, and compare what it reads or what the file then holds.
 */
#include "customers/measurements/PreferenceMeasurementCustomValuesStore.h"
#include "platform/core/PreferenceStore.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

class MeasurementCustomValuesStoreTest : public ::testing::Test {
protected:
    void store(const QString& text) { preferences.store().setString(key(), text); }
    QString stored() { return preferences.fileContent().value(key()).toString(); }
    static QString key() { return PreferenceMeasurementCustomValuesStore::preferenceKey(); }

    // Declared before the store, so it exists first and outlives it.
    TempPreferences preferences;
    PreferenceMeasurementCustomValuesStore values;
};

TEST_F(MeasurementCustomValuesStoreTest, ReadsOneProfilesMembersAsText) {
    store(
        QStringLiteral(R"({"7":{" custom_1 ":"loose ","custom_2":36.5,"custom_3":null," ":"x"},"8":"bad"})"));
    // Ids are trimmed but values keep their blanks, a number becomes text, null stays as an empty
    // entry, and a blank id is dropped.
    const QMap<QString, QString> expected{{QStringLiteral("custom_1"), QStringLiteral("loose ")},
                                          {QStringLiteral("custom_2"), QStringLiteral("36.5")},
                                          {QStringLiteral("custom_3"), QString()}};
    EXPECT_EQ(values.readProfileCustomValues(7), expected);
    EXPECT_TRUE(values.readProfileCustomValues(8).isEmpty());
    EXPECT_TRUE(values.readProfileCustomValues(9).isEmpty());
}

TEST_F(MeasurementCustomValuesStoreTest, UnreadableTextReadsAsNothingAndIsReplacedOnWrite) {
    for (const QString& text : {QStringLiteral("[]"), QStringLiteral("not json"), QStringLiteral("  ")}) {
        store(text);
        EXPECT_TRUE(values.readAllCustomValues().empty()) << text.toStdString();
        values.writeProfileCustomValues(3, {{QStringLiteral("custom_1"), QStringLiteral("a")}});
        EXPECT_EQ(stored(), QStringLiteral(R"({"3":{"custom_1":"a"}})"));
    }
}

TEST_F(MeasurementCustomValuesStoreTest, WriteKeepsOtherProfilesAndDropsBlankPairs) {
    store(QStringLiteral(R"({"1":{"custom_9":"x"},"7":{"custom_1":"old"}})"));
    // Writing trims the value too, unlike reading: " loose " is stored as "loose".
    values.writeProfileCustomValues(7, {{QStringLiteral(" custom_1 "), QStringLiteral(" loose ")},
                                        {QStringLiteral("custom_2"), QStringLiteral("  ")},
                                        {QStringLiteral(" "), QStringLiteral("y")}});
    EXPECT_EQ(stored(), QStringLiteral(R"({"1":{"custom_9":"x"},"7":{"custom_1":"loose"}})"));
    // No pair is left, so the whole profile leaves the object.
    values.writeProfileCustomValues(7, {{QStringLiteral("custom_1"), QString()}});
    EXPECT_EQ(stored(), QStringLiteral(R"({"1":{"custom_9":"x"}})"));
}

}  // namespace
