#include "customers/measurements/MeasurementFormTestSupport.h"

#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/MeasurementFormNormalization.h"

#include <gtest/gtest.h>

namespace {

using Sections = QList<MeasurementFormSection>;

// Three small sections and one custom field; every built-in field not listed sits at the end of "c".
class MeasurementFormEditsTest : public ::testing::Test {
protected:
    MeasurementFormEditsTest() {
        MeasurementFormCustomization given;
        given.sections = {
            {"a", "A", {"head", "neck", "custom_1"}}, {"b", "B", {"elbow"}}, {"c", "C", {"waist"}}};
        given.customFields = {{"custom_1", "Collar", MeasurementCustomFieldType::number}};
        layout = normalizeMeasurementFormCustomization(given);
    }

    QStringList fieldsOf(const MeasurementFormCustomization& changed, const QString& sectionId) const {
        for (const MeasurementFormSection& section : changed.sections) {
            if (section.id == sectionId) {
                return section.fieldIds;
            }
        }
        ADD_FAILURE() << "no section " << sectionId.toStdString();
        return {};
    }

    QStringList sectionIds(const MeasurementFormCustomization& changed) const {
        QStringList ids;
        for (const MeasurementFormSection& section : changed.sections) {
            ids.append(section.id);
        }
        return ids;
    }

    const QStringList restOfC = QStringList{"waist"} + builtInIdsWithout({"head", "neck", "elbow", "waist"});
    MeasurementFormCustomization layout;
};

TEST_F(MeasurementFormEditsTest, MoveFieldInSectionStepsWithinItsSectionOnly) {
    const MeasurementFormCustomization down = moveFieldInSection(layout, "a", "head", +1);
    EXPECT_EQ(fieldsOf(down, "a"), (QStringList{"neck", "head", "custom_1"}));
    EXPECT_EQ(down.orderedFieldIds.mid(0, 3), (QStringList{"neck", "head", "custom_1"}));
    EXPECT_EQ(fieldsOf(moveFieldInSection(layout, "a", "custom_1", -1), "a"),
              (QStringList{"head", "custom_1", "neck"}));

    EXPECT_EQ(moveFieldInSection(layout, "a", "head", -1), layout);
    EXPECT_EQ(moveFieldInSection(layout, "a", "custom_1", +1), layout);
    EXPECT_EQ(moveFieldInSection(layout, "b", "elbow", +1), layout);
    EXPECT_EQ(moveFieldInSection(layout, "b", "head", +1), layout);
    EXPECT_EQ(moveFieldInSection(layout, "missing", "head", +1), layout);
}

TEST_F(MeasurementFormEditsTest, MoveFieldToSectionAppendsToTheTarget) {
    const MeasurementFormCustomization moved = moveFieldToSection(layout, "neck", "b");
    EXPECT_EQ(fieldsOf(moved, "a"), (QStringList{"head", "custom_1"}));
    EXPECT_EQ(fieldsOf(moved, "b"), (QStringList{"elbow", "neck"}));

    EXPECT_EQ(moveFieldToSection(layout, "neck", "a"), layout);
    EXPECT_EQ(moveFieldToSection(layout, "unknown", "b"), layout);
    // With no such target the field falls back to the end of the last section.
    EXPECT_EQ(fieldsOf(moveFieldToSection(layout, "neck", "missing"), "c"), restOfC + QStringList{"neck"});
}

TEST_F(MeasurementFormEditsTest, SetDefaultFieldVisibleHidesAndShowsBuiltInsOnly) {
    const MeasurementFormCustomization hidden =
        setDefaultFieldVisible(setDefaultFieldVisible(layout, "neck", false), "elbow", false);
    EXPECT_EQ(hidden.hiddenDefaultFieldIds, (QStringList{"neck", "elbow"}));
    EXPECT_EQ(hidden.sections, layout.sections);
    EXPECT_EQ(setDefaultFieldVisible(hidden, "neck", false).hiddenDefaultFieldIds,
              (QStringList{"neck", "elbow"}));
    EXPECT_EQ(setDefaultFieldVisible(hidden, "neck", true).hiddenDefaultFieldIds, QStringList{"elbow"});
    EXPECT_TRUE(setDefaultFieldVisible(layout, "custom_1", false).hiddenDefaultFieldIds.isEmpty());
}

TEST_F(MeasurementFormEditsTest, AddCustomFieldMakesATimedIdInTheChosenSection) {
    FixedClock clock(1700000000123);
    const MeasurementFormCustomization added =
        addCustomField(layout, "Belt", "b", MeasurementCustomFieldType::text);
    EXPECT_EQ(added.customFields.last(),
              (MeasurementCustomField{"custom_1700000000123", "Belt", MeasurementCustomFieldType::text}));
    EXPECT_EQ(fieldsOf(added, "b"), (QStringList{"elbow", "custom_1700000000123"}));

    // A second field within the same millisecond still gets an id of its own.
    const MeasurementFormCustomization again =
        addCustomField(added, "Cap", "missing", MeasurementCustomFieldType::number);
    EXPECT_EQ(again.customFields.last().id, "custom_1700000000124");
    EXPECT_EQ(fieldsOf(again, "c").last(), "custom_1700000000124");

    EXPECT_EQ(addCustomField(layout, "", "b", MeasurementCustomFieldType::number), layout);
    EXPECT_EQ(addCustomField(layout, "  ", "b", MeasurementCustomFieldType::number), layout);
}

TEST_F(MeasurementFormEditsTest, DeleteCustomFieldRemovesItEverywhere) {
    const MeasurementFormCustomization deleted = deleteCustomField(layout, "custom_1");
    EXPECT_TRUE(deleted.customFields.isEmpty());
    EXPECT_EQ(fieldsOf(deleted, "a"), (QStringList{"head", "neck"}));
    EXPECT_FALSE(deleted.orderedFieldIds.contains("custom_1"));
}

TEST_F(MeasurementFormEditsTest, AddSectionAppendsAnEmptyNamedSection) {
    FixedClock clock(1700000000999);
    const MeasurementFormCustomization added = addSection(layout, "  Extras  ");
    EXPECT_EQ(added.sections.last(), (MeasurementFormSection{"section_1700000000999", "Extras", {}}));
    EXPECT_EQ(added.orderedFieldIds, layout.orderedFieldIds);
    EXPECT_EQ(addSection(added, "More").sections.last().id, "section_1700000001000");
    EXPECT_EQ(addSection(layout, " "), layout);
}

TEST_F(MeasurementFormEditsTest, RenameSectionTrimsAndIgnoresBlankNames) {
    EXPECT_EQ(renameSection(layout, "b", " Sleeves ").sections[1].name, "Sleeves");
    EXPECT_EQ(renameSection(layout, "b", "   "), layout);
    EXPECT_EQ(renameSection(layout, "missing", "X"), layout);
}

TEST_F(MeasurementFormEditsTest, MoveSectionStepsWithinTheList) {
    const MeasurementFormCustomization moved = moveSection(layout, 0, +1);
    EXPECT_EQ(sectionIds(moved), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(moved.orderedFieldIds.first(), "elbow");
    EXPECT_EQ(sectionIds(moveSection(layout, 2, -1)), (QStringList{"a", "c", "b"}));

    EXPECT_EQ(moveSection(layout, 0, -1), layout);
    EXPECT_EQ(moveSection(layout, 2, +1), layout);
    EXPECT_EQ(moveSection(layout, 3, -1), layout);
    EXPECT_EQ(moveSection(layout, -1, +1), layout);
}

TEST_F(MeasurementFormEditsTest, DeleteSectionHandsItsFieldsToANeighbour) {
    const MeasurementFormCustomization firstGone = deleteSection(layout, "a");
    EXPECT_EQ(firstGone.sections,
              (Sections{{"b", "B", {"elbow", "head", "neck", "custom_1"}}, {"c", "C", restOfC}}));

    const MeasurementFormCustomization middleGone = deleteSection(layout, "b");
    EXPECT_EQ(middleGone.sections,
              (Sections{{"a", "A", {"head", "neck", "custom_1", "elbow"}}, {"c", "C", restOfC}}));

    EXPECT_EQ(deleteSection(layout, "missing"), layout);
    const MeasurementFormCustomization single = deleteSection(deleteSection(layout, "a"), "b");
    ASSERT_EQ(single.sections.size(), 1);
    EXPECT_EQ(deleteSection(single, "c"), single);
}

TEST(MeasurementFormEdits, DeleteSectionOnTheDefaultLayoutKeepsEveryField) {
    const MeasurementFormCustomization changed = deleteSection(defaultMeasurementFormCustomization(), "body");
    EXPECT_EQ(changed.sections, (Sections{{"arms", "Arms", builtInIds(12, 9) + builtInIds(0, 12)},
                                          {"waist_down", "Waist Down", builtInIds(21)}}));
}

}  // namespace
