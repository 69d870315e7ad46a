/*
 * Checks how the theme, locale and unit providers turn stored text into values, write changes back
 * and refresh. Tests put text into a temporary preference store and read the providers through a
 * ProviderScope, or set values through the notifiers and read the resulting file. A provider keeps
 * its first reading until it is invalidated, so the store has to be filled before the first read.
 * The last test covers the localizations that a locale code leads to.
 */
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "support/TempPreferences.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/preferences/ThemeModeNotifier.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One text and what each of the three providers should make of it.
struct StoredCase {
    std::optional<QString> stored;
    ThemeMode theme;
    QString locale;
    MeasurementUnit unit;
};

class StoredPreferencesTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPreferencesTest, ReadsStoredValuesWithTheirFallbacks) {
    TempPreferences prefs;
    // The same text goes under all three keys, so a word valid for one preference also tests the
    // fallback of the other two: "dark" sets the theme, while the locale stays "ms" and the unit
    // cm. Without a text the keys stay unset.
    if (GetParam().stored) {
        prefs.store().setString("theme_mode", *GetParam().stored);
        prefs.store().setString("app_locale_code", *GetParam().stored);
        prefs.store().setString("measurement_unit", *GetParam().stored);
    }
    ProviderScope scope;
    EXPECT_EQ(scope.read(themeModeProvider).state(), GetParam().theme);
    EXPECT_EQ(scope.read(localeProvider).state(), GetParam().locale);
    EXPECT_EQ(scope.read(measurementUnitProvider).state(), GetParam().unit);
}

// Matching is exact and case-sensitive: "inch" gives inch, but "Inch" falls back to cm, just as
// "EN" falls back to "ms".
INSTANTIATE_TEST_SUITE_P(
    Values, StoredPreferencesTest,
    ::testing::Values(StoredCase{std::nullopt, ThemeMode::light, "ms", MeasurementUnit::cm},
                      StoredCase{"dark", ThemeMode::dark, "ms", MeasurementUnit::cm},
                      StoredCase{"Dark", ThemeMode::light, "ms", MeasurementUnit::cm},
                      StoredCase{"system", ThemeMode::system, "ms", MeasurementUnit::cm},
                      StoredCase{"en", ThemeMode::light, "en", MeasurementUnit::cm},
                      StoredCase{"EN", ThemeMode::light, "ms", MeasurementUnit::cm},
                      StoredCase{"inch", ThemeMode::light, "ms", MeasurementUnit::inch},
                      StoredCase{"Inch", ThemeMode::light, "ms", MeasurementUnit::cm}));

TEST(PreferenceNotifiersTest, SettersChangeTheValueAndWriteThePreferenceFile) {
    TempPreferences prefs;
    ProviderScope scope;
    int localeChanges = 0;
    QObject context;
    scope.listen(localeProvider, &context, std::function<void(LocaleNotifier&)>([&](LocaleNotifier&) { ++localeChanges; }));

    scope.read(localeProvider).setLocaleCode("en");
    scope.read(localeProvider).setLocaleCode("id");  // unsupported: nothing changes, nothing stored
    scope.read(measurementUnitProvider).setMeasurementUnit(MeasurementUnit::inch);
    scope.read(themeModeProvider).setThemeMode(ThemeMode::system);
    // Toggling from system is expected to give light, and the toggle further down then goes from
    // light to dark.
    scope.read(themeModeProvider).toggleThemeMode();

    EXPECT_EQ(localeChanges, 2);  // the first call of listen, then "en"
    EXPECT_EQ(scope.read(localeProvider).state(), "en");
    const QJsonObject file = prefs.fileContent();
    EXPECT_EQ(file.value("app_locale_code").toString(), "en");
    EXPECT_EQ(file.value("measurement_unit").toString(), "inch");
    EXPECT_EQ(file.value("theme_mode").toString(), "light");

    scope.read(themeModeProvider).toggleThemeMode();
    EXPECT_EQ(prefs.fileContent().value("theme_mode").toString(), "dark");
}

TEST(PreferenceNotifiersTest, InvalidatedValuesReadTheStoreAgain) {
    TempPreferences prefs;
    ProviderScope scope;
    EXPECT_EQ(scope.read(localeProvider).state(), "ms");
    // Writing to the store directly bypasses the notifier, so the value already read stays "ms"
    // until the invalidation.
    prefs.store().setString("app_locale_code", "en");
    EXPECT_EQ(scope.read(localeProvider).state(), "ms");
    scope.invalidate(localeProvider);
    EXPECT_EQ(scope.read(localeProvider).state(), "en");
}

TEST(AppLocalizationsTest, OnlyEnglishAndMalayAreSupported) {
    EXPECT_EQ(localizationsForLocale("en")->localeName(), "en");
    EXPECT_TRUE(localizationsForLocale("ms")->isMalay());
    EXPECT_FALSE(localizationsForLocale("en")->isMalay());
    EXPECT_EQ(localizationsForLocale("ms")->pick("Delete", "Padam"), "Padam");
    try {
        localizationsForLocale("id");
        // Reached only if nothing was thrown; FAIL() records the failure and returns from the
        // test.
        FAIL() << "an unsupported locale must throw";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().startsWith("AppLocalizations.delegate failed to load unsupported locale \"id\". "
                                            "This is likely an issue with the localizations generation tool."));
    }
    EXPECT_FALSE(isSupportedLocaleCode("MS"));
    // Without localizations the helpers do not fail: the text counts as not Malay, so the English
    // one is picked.
    EXPECT_FALSE(isMalay(nullptr));
    EXPECT_EQ(pickText(nullptr, "Delete", "Padam"), "Delete");
}

}  // namespace
