#include "customers/measurements/MeasurementFormTestSupport.h"

#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/MeasurementFormNormalization.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QString quotedIds(const QStringList& ids) {
    return ids.isEmpty() ? QString() : "\"" + ids.join("\",\"") + "\"";
}

TEST(MeasurementFormJson, WritesCompactTextWithKeysInFixedOrder) {
    MeasurementFormCustomization layout =
        setDefaultFieldVisible(defaultMeasurementFormCustomization(), "neck", false);
    layout.customFields = {{"custom_7", "Collar", MeasurementCustomFieldType::text}};
    layout.sections[0].fieldIds.append("custom_7");

    const QString expected =
        "{\"sections\":["
        "{\"id\":\"body\",\"name\":\"Body\",\"fieldIds\":[" +
        quotedIds(builtInIds(0, 12) + QStringList{"custom_7"}) +
        "]},"
        "{\"id\":\"arms\",\"name\":\"Arms\",\"fieldIds\":[" +
        quotedIds(builtInIds(12, 9)) +
        "]},"
        "{\"id\":\"waist_down\",\"name\":\"Waist Down\",\"fieldIds\":[" +
        quotedIds(builtInIds(21)) +
        "]}],"
        "\"orderedFieldIds\":[" +
        quotedIds(builtInIds(0, 12) + QStringList{"custom_7"} + builtInIds(12)) +
        "],"
        "\"hiddenDefaultFieldIds\":[\"neck\"],"
        "\"customFields\":[{\"id\":\"custom_7\",\"label\":\"Collar\",\"type\":\"text\"}]}";
    EXPECT_EQ(toJsonText(layout), expected);
}

TEST(MeasurementFormJson, WritesTheNormalisedLayout) {
    MeasurementFormCustomization broken;
    broken.sections = {{" a ", " ", {"neck", "unknown"}}};
    broken.hiddenDefaultFieldIds = {"custom_1"};

    EXPECT_EQ(toJsonText(broken),
              "{\"sections\":[{\"id\":\"a\",\"name\":\"Section\",\"fieldIds\":[\"neck\"," +
                  quotedIds(builtInIdsWithout({"neck"})) + "]}],\"orderedFieldIds\":[\"neck\"," +
                  quotedIds(builtInIdsWithout({"neck"})) +
                  "],\"hiddenDefaultFieldIds\":[],\"customFields\":[]}");
}

TEST(MeasurementFormJson, KeepsNonAsciiTextThroughWriteAndRead) {
    const MeasurementFormCustomization layout =
        addSection(defaultMeasurementFormCustomization(), "Lengan “baju” — é");
    const std::optional<MeasurementFormCustomization> read =
        parseMeasurementFormCustomization(toJsonText(layout));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, layout);
}

TEST(MeasurementFormJson, ReadsBackWhatItWrote) {
    MeasurementFormCustomization layout;
    layout.sections = {{"lower", "Lower", {"waist", "custom_1"}}, {"upper", "Upper", {"custom_2"}}};
    layout.hiddenDefaultFieldIds = {"elbow", "neck"};
    layout.customFields = {{"custom_1", "Belt", MeasurementCustomFieldType::number},
                           {"custom_2", "Style note", MeasurementCustomFieldType::text}};
    layout = normalizeMeasurementFormCustomization(layout);

    EXPECT_EQ(parseMeasurementFormCustomization(toJsonText(layout)), layout);
}

// Texts the store may hold (also from a restored backup): none of them throws.
struct BadTextCase {
    const char* name;
    const char* text;
    bool readable;  // false: the text is rejected as a whole
    bool givesDefault;
};

const BadTextCase badTextCases[] = {
    {"NotJson", "{ not json", false, false},
    {"TruncatedObject", "{\"sections\":[", false, false},
    {"LoneSurrogateEscape", "{\"sections\":[{\"id\":\"\\ud800\"}]}", false, false},
    {"EmptyArray", "[]", true, true},
    {"JsonString", "\"body\"", true, true},
    {"JsonNull", "null", true, true},
    {"Number", "5", true, true},
    {"EmptyObject", "{}", true, true},
    {"SectionIdIsANumber", "{\"sections\":[{\"id\":5,\"name\":\"Body\",\"fieldIds\":[\"neck\"]}]}", false,
     false},
    {"SectionNameIsAList", "{\"sections\":[{\"id\":\"a\",\"name\":[]}]}", false, false},
    {"CustomLabelIsABool", "{\"customFields\":[{\"id\":\"custom_1\",\"label\":true}]}", false, false},
    {"CustomIdIsAnObject", "{\"customFields\":[{\"id\":{},\"label\":\"Belt\"}]}", false, false},
    {"SectionsNotAList", "{\"sections\":{\"id\":\"a\"},\"orderedFieldIds\":\"neck\"}", true, true},
    {"NonObjectSectionsAreSkipped", "{\"sections\":[1,\"a\",null,[]],\"customFields\":[7]}", true, true},
    {"NonStringIdsAreSkipped", "{\"orderedFieldIds\":[1,null,{},\" \"],\"hiddenDefaultFieldIds\":[false]}",
     true, true},
    {"NullIdSectionIsDropped", "{\"sections\":[{\"id\":null,\"fieldIds\":[\"neck\"]}]}", true, true},
    {"UnknownKeysAndIdsAreIgnored", "{\"extra\":1,\"orderedFieldIds\":[\"Neck\",\"custom_1\"]}", true, true},
};

void PrintTo(const BadTextCase& c, std::ostream* out) {
    *out << c.name;
}

class BadTextTable : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(BadTextTable, ReadsWithoutThrowing) {
    const BadTextCase& c = GetParam();
    std::optional<MeasurementFormCustomization> read;
    ASSERT_NO_THROW(read = parseMeasurementFormCustomization(QString::fromUtf8(c.text)));
    ASSERT_EQ(read.has_value(), c.readable);
    if (c.givesDefault) {
        EXPECT_EQ(*read, defaultMeasurementFormCustomization());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTextTable, ::testing::ValuesIn(badTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasurementFormJson, ReadsLenientlyAndNormalises) {
    const std::optional<MeasurementFormCustomization> read = parseMeasurementFormCustomization(
        "{\"sections\":[{\"id\":\" a \",\"fieldIds\":[\" neck \",\"neck\",3,\"\"]},{\"name\":\"No id\"},"
        "{\"id\":\"b\",\"name\":\"B\",\"fieldIds\":\"head\"}],"
        "\"hiddenDefaultFieldIds\":[\" neck \",\"neck\",\"custom_1\"],"
        "\"customFields\":[{\"id\":\"custom_1\",\"label\":\"Note\",\"type\":\" text \"},"
        "{\"id\":\"custom_2\",\"label\":\"Cap\",\"type\":\"Text\"},"
        "{\"id\":\"custom_3\",\"label\":\"Nil\",\"type\":4},"
        "{\"id\":\"custom_4\"}]}");

    ASSERT_TRUE(read.has_value());
    const QStringList rest = builtInIdsWithout({"neck"}) + QStringList{"custom_1", "custom_2", "custom_3"};
    EXPECT_EQ(read->sections, (QList<MeasurementFormSection>{{"a", "Section", {"neck"}}, {"b", "B", rest}}));
    EXPECT_EQ(read->hiddenDefaultFieldIds, QStringList{"neck"});
    const QList<MeasurementCustomField> expectedFields{
        {"custom_1", "Note", MeasurementCustomFieldType::text},
        {"custom_2", "Cap", MeasurementCustomFieldType::number},
        {"custom_3", "Nil", MeasurementCustomFieldType::number}};
    EXPECT_EQ(read->customFields, expectedFields);
}

}  // namespace
