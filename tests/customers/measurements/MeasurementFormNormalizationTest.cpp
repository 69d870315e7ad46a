#include "customers/measurements/MeasurementFormTestSupport.h"

#include "customers/measurements/MeasurementFormNormalization.h"

#include <gtest/gtest.h>

namespace {

using Sections = QList<MeasurementFormSection>;

const MeasurementCustomField collar{"custom_1", "Collar", MeasurementCustomFieldType::number};
const MeasurementCustomField note{"custom_2", "Note", MeasurementCustomFieldType::text};

struct NormalizationCase {
    const char* name;
    MeasurementFormCustomization given;
    Sections sections;
    QStringList hidden;
};

Sections defaultSections() {
    return defaultMeasurementFormCustomization().sections;
}

const NormalizationCase normalizationCases[] = {
    {"EmptyLayoutGetsTheDefaultSections", {}, defaultSections(), {}},
    {"EmptyLayoutWithTheBuiltInOrderGetsTheDefaultSections",
     {{}, defaultMeasurementFieldIds(), {}, {}},
     defaultSections(),
     {}},
    {"NoSectionsButAHiddenFieldGivesOneSectionOfAll",
     {{}, {}, {"neck"}, {}},
     {{"measurements", "Measurements", defaultMeasurementFieldIds()}},
     {"neck"}},
    {"NoSectionsButAnotherOrderKeepsThatOrderInOneSection",
     {{}, {"neck", "head"}, {}, {}},
     {{"measurements", "Measurements", QStringList{"neck", "head"} + builtInIds(2)}},
     {}},
    {"NoSectionsButACustomFieldPutsItAfterTheBuiltIns",
     {{}, {}, {}, {collar}},
     {{"measurements", "Measurements", defaultMeasurementFieldIds() + QStringList{"custom_1"}}},
     {}},
    {"HiddenIdsAreTrimmedBuiltInAndUnique",
     {{}, {}, {" neck ", "custom_1", "neck", "Head", "elbow"}, {collar}},
     {{"measurements", "Measurements", defaultMeasurementFieldIds() + QStringList{"custom_1"}}},
     {"neck", "elbow"}},
    {"BuiltInsMissingFromTheSectionsJoinTheLastInBuiltInOrder",
     {{{"a", "A", builtInIds(0, 10)}, {"b", "B", builtInIds(10, 10)}}, {}, {}, {}},
     {{"a", "A", builtInIds(0, 10)}, {"b", "B", builtInIds(10)}},
     {}},
    {"MissingFieldsFollowTheStoredOrder",
     {{{"a", "A", {"head"}}}, {"waist", "neck", "head"}, {}, {}},
     {{"a", "A", QStringList{"head", "waist", "neck"} + builtInIdsWithout({"head", "waist", "neck"})}},
     {}},
    {"AFieldInTwoSectionsStaysInTheFirst",
     {{{"a", "A", {"neck", "head"}}, {"b", "B", {"neck"}}}, {}, {}, {}},
     {{"a", "A", {"neck", "head"}}, {"b", "B", builtInIdsWithout({"neck", "head"})}},
     {}},
    {"ARepeatWithinASectionKeepsTheFirstPlace",
     {{{"a", "A", {"neck", "head", "neck"}}}, {}, {}, {}},
     {{"a", "A", QStringList{"neck", "head"} + builtInIdsWithout({"neck", "head"})}},
     {}},
    {"ABlankSectionIdDropsTheSectionAndItsFieldsGoLast",
     {{{"  ", "Gone", {"neck"}}, {"a", "A", builtInIdsWithout({"neck"})}}, {}, {}, {}},
     {{"a", "A", builtInIdsWithout({"neck"}) + QStringList{"neck"}}},
     {}},
    {"ARepeatedSectionIdKeepsOnlyTheFirstSection",
     {{{"a", "A", {"neck"}}, {"b", "B", {"head"}}, {" a", "Again", {"elbow"}}}, {}, {}, {}},
     {{"a", "A", {"neck"}}, {"b", "B", QStringList{"head"} + builtInIdsWithout({"neck", "head"})}},
     {}},
    {"IdsAndNamesAreTrimmedAndABlankNameBecomesSection",
     {{{" a ", "  ", {" neck "}}, {"b", " Lower ", {}}}, {}, {}, {}},
     {{"a", "Section", {"neck"}}, {"b", "Lower", builtInIdsWithout({"neck"})}},
     {}},
    {"AnEmptySectionStays",
     {{{"a", "A", {}}, {"b", "B", {}}}, {}, {}, {}},
     {{"a", "A", {}}, {"b", "B", defaultMeasurementFieldIds()}},
     {}},
    {"UnknownBlankAndWrongCaseIdsAreDropped",
     {{{"a", "A", QStringList{"Neck", "", "elbowX", "custom_9"} + defaultMeasurementFieldIds()}},
      {"custom_9"},
      {},
      {}},
     {{"a", "A", defaultMeasurementFieldIds()}},
     {}},
    {"ACustomFieldWithABlankLabelIsDroppedWithItsId",
     {{{"a", "A", QStringList{"custom_3"} + defaultMeasurementFieldIds()}},
      {},
      {},
      {{"custom_3", "   ", MeasurementCustomFieldType::number}}},
     {{"a", "A", defaultMeasurementFieldIds()}},
     {}},
    {"CustomFieldsKeepTheirPlaceInASection",
     {{{"a", "A", QStringList{" custom_2", "head"}}, {"b", "B", {}}}, {}, {}, {collar, note}},
     {{"a", "A", {"custom_2", "head"}}, {"b", "B", builtInIds(1) + QStringList{"custom_1"}}},
     {}},
};

void PrintTo(const NormalizationCase& c, std::ostream* out) {
    *out << c.name;
}

class NormalizationTable : public ::testing::TestWithParam<NormalizationCase> {};

TEST_P(NormalizationTable, RepairsTheLayout) {
    const NormalizationCase& c = GetParam();
    const MeasurementFormCustomization normalized = normalizeMeasurementFormCustomization(c.given);

    EXPECT_EQ(normalized.sections, c.sections);
    EXPECT_EQ(normalized.hiddenDefaultFieldIds, c.hidden);
    QStringList concatenated;
    for (const MeasurementFormSection& section : normalized.sections) {
        concatenated += section.fieldIds;
    }
    EXPECT_EQ(normalized.orderedFieldIds, concatenated);
}

TEST_P(NormalizationTable, HoldsEveryFieldOnceAndIsStable) {
    const MeasurementFormCustomization normalized = normalizeMeasurementFormCustomization(GetParam().given);

    QStringList expected = defaultMeasurementFieldIds();
    for (const MeasurementCustomField& field : normalized.customFields) {
        expected.append(field.id);
    }
    QStringList held = normalized.orderedFieldIds;
    held.sort();
    expected.sort();
    EXPECT_EQ(held, expected);
    EXPECT_EQ(normalizeMeasurementFormCustomization(normalized), normalized);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizationTable, ::testing::ValuesIn(normalizationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementFormNormalization, CustomFieldsAreTrimmedFilteredAndNeverMerged) {
    MeasurementFormCustomization given;
    given.customFields = {{" custom_1 ", " Collar ", MeasurementCustomFieldType::text},
                          {"", "No id", MeasurementCustomFieldType::number},
                          {"custom_2", "", MeasurementCustomFieldType::number},
                          {"custom_1", "Collar again", MeasurementCustomFieldType::number}};

    const MeasurementFormCustomization normalized = normalizeMeasurementFormCustomization(given);

    const QList<MeasurementCustomField> expected{
        {"custom_1", "Collar", MeasurementCustomFieldType::text},
        {"custom_1", "Collar again", MeasurementCustomFieldType::number}};
    EXPECT_EQ(normalized.customFields, expected);
    EXPECT_EQ(normalized.orderedFieldIds.count("custom_1"), 1);
}

}  // namespace
