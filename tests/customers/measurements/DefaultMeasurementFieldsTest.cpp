/*
 * Pins the built-in measurement fields: their ids, their labels in two languages, their order and
 * the layout a new shop starts with. The expected runs come from builtInIds(), called with a start
 * and a length, or with a start alone for the rest.
 */
#include "customers/measurements/MeasurementFormTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(DefaultMeasurementFields, TwentyNineDistinctIdsMatchedExactly) {
    const QStringList& ids = defaultMeasurementFieldIds();
    ASSERT_EQ(ids.size(), 29);
    // A set drops duplicates, so the same size means distinct ids.
    EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()).size(), 29);
    for (const QString& id : ids) {
        EXPECT_TRUE(isDefaultMeasurementFieldId(id)) << id.toStdString();
    }
    // Neither case nor blanks are forgiven.
    EXPECT_FALSE(isDefaultMeasurementFieldId("Neck"));
    EXPECT_FALSE(isDefaultMeasurementFieldId(" neck"));
    EXPECT_FALSE(isDefaultMeasurementFieldId(""));
}

TEST(DefaultMeasurementFields, LabelsInTheCurrentLanguageAndIdsOtherwise) {
    const AppLocalizationsMs malay;
    const AppLocalizationsEn english;
    EXPECT_EQ(defaultMeasurementFieldLabel("chestLegacy", malay), "Panjang Siku");
    EXPECT_EQ(defaultMeasurementFieldLabel("chestLegacy", english), "Sleeve length to elbow");
    EXPECT_EQ(defaultMeasurementFieldLabel("legOpening", malay), "Bukaan kaki seluar");
    // An id without a label comes back as itself, which is why the loop below takes a label equal
    // to its id for a missing one.
    EXPECT_EQ(defaultMeasurementFieldLabel("custom_12", malay), "custom_12");
    for (const QString& id : defaultMeasurementFieldIds()) {
        EXPECT_NE(defaultMeasurementFieldLabel(id, malay), id);
        EXPECT_NE(defaultMeasurementFieldLabel(id, english), defaultMeasurementFieldLabel(id, malay))
            << id.toStdString();
    }
}

TEST(DefaultMeasurementFields, DefaultOrderNeedsAllTwentyNineInPlace) {
    EXPECT_TRUE(isDefaultMeasurementFieldOrder(defaultMeasurementFieldIds()));
    EXPECT_FALSE(isDefaultMeasurementFieldOrder(builtInIds(0, 28)));
    // Two swapped ids and the 27 others: the right number in the wrong order.
    EXPECT_FALSE(isDefaultMeasurementFieldOrder(QStringList{"neck", "head"} + builtInIds(2)));
    EXPECT_FALSE(isDefaultMeasurementFieldOrder(defaultMeasurementFieldIds() + QStringList{"custom_1"}));
}

TEST(DefaultMeasurementFields, DefaultLayoutHasThreeSectionsInTableOrder) {
    const MeasurementFormCustomization layout = defaultMeasurementFormCustomization();
    // The runs start at 0, 12 and 21, so the sections hold 12, 9 and 8 fields, 29 together.
    const QList<MeasurementFormSection> expected{{"body", "Body", builtInIds(0, 12)},
                                                 {"arms", "Arms", builtInIds(12, 9)},
                                                 {"waist_down", "Waist Down", builtInIds(21)}};
    EXPECT_EQ(layout.sections, expected);
    EXPECT_EQ(layout.orderedFieldIds, defaultMeasurementFieldIds());
    EXPECT_TRUE(layout.hiddenDefaultFieldIds.isEmpty());
    EXPECT_TRUE(layout.customFields.isEmpty());
    EXPECT_EQ(builtInIds(0, 12).first(), "head");
    EXPECT_EQ(builtInIds(12, 9).first(), "armhole");
    EXPECT_EQ(builtInIds(21).first(), "waist");
}

}  // namespace
