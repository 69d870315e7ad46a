#include "customers/measurements/MeasurementFormTestSupport.h"

#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/PreferenceMeasurementFormCustomizationStore.h"
#include "platform/core/AppError.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/ProviderScope.h"
#include "support/TempPreferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString key = PreferenceMeasurementFormCustomizationStore::preferenceKey();

class MeasurementFormCustomizationStoreTest : public ::testing::Test {
protected:
    MeasurementFormCustomizationStore& store() {
        return scope.read(measurementFormCustomizationStoreProvider);
    }

    TempPreferences preferences;
    ProviderScope scope;
};

TEST_F(MeasurementFormCustomizationStoreTest, SavesTheNormalisedTextAndLoadsAnEqualLayout) {
    MeasurementFormCustomization layout = addSection(defaultMeasurementFormCustomization(), "Extras");
    layout = addCustomField(layout, "Collar", layout.sections.last().id, MeasurementCustomFieldType::text);
    layout = setDefaultFieldVisible(moveFieldToSection(layout, "neck", "waist_down"), "elbow", false);

    store().save(layout);

    EXPECT_EQ(preferences.fileContent().value(key).toString(), toJsonText(layout));
    EXPECT_EQ(store().load(), layout);
    EXPECT_EQ(PreferenceStore(preferences.path()).getString(key), toJsonText(layout));
}

TEST_F(MeasurementFormCustomizationStoreTest, SaveReplacesTheEarlierLayout) {
    store().save(setDefaultFieldVisible(defaultMeasurementFormCustomization(), "neck", false));
    store().save(defaultMeasurementFormCustomization());
    EXPECT_EQ(store().load(), defaultMeasurementFormCustomization());
}

TEST_F(MeasurementFormCustomizationStoreTest, UnreadableOrMissingTextLoadsTheDefaultAndStaysStored) {
    EXPECT_EQ(store().load(), defaultMeasurementFormCustomization());

    const QString unreadable[] = {"", "   ", "[]", "{ not json",
                                  "{\"sections\":[{\"id\":5,\"name\":\"Body\",\"fieldIds\":[\"neck\"]}]}"};
    for (const QString& text : unreadable) {
        SCOPED_TRACE(text.toStdString());
        preferences.store().setString(key, text);
        EXPECT_EQ(store().load(), defaultMeasurementFormCustomization());
        EXPECT_EQ(preferences.store().getString(key), text);
    }

    preferences.store().setInt(key, 5);
    EXPECT_EQ(store().load(), defaultMeasurementFormCustomization());
}

TEST_F(MeasurementFormCustomizationStoreTest, AFailedWriteReachesTheCaller) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferenceStore unwritable(dir.filePath("blocked/preferences.json"));
    ProgramInstance<PreferenceStore>::ScopedOverride unwritableOverride(unwritable);

    EXPECT_THROW(store().save(defaultMeasurementFormCustomization()), AppError);
}

}  // namespace
