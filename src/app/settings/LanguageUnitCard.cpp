/*
 * Shows the language and the measurement unit as two pairs of radio buttons tied to their
 * providers in both directions. A click goes through a button group to the notifier, which takes
 * the new value; the provider listeners then set the check mark from the notifier's state. The
 * buttons must exist before the groups and listeners are made, since both use the member pointers.
 */
#include "app/settings/LanguageUnitCard.h"

#include "platform/ConnectGuarded.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"
#include "ui/theme/Divider.h"
#include "ui/widgets/FlagIcons.h"

#include <QButtonGroup>
#include <QRadioButton>

LanguageUnitCard::LanguageUnitCard(ProviderScope& scope, QWidget* parent) : Card(parent) {
    const QColor headingColour = AppTheme::current().onSurface;

    addWidget(new CardHeading(QStringLiteral("language"),
                              pickText(parent, QStringLiteral("Language"), QStringLiteral("Bahasa")),
                              headingColour, this));
    english_ = addChoice("languageEnglish", pickText(parent, QStringLiteral("English"), QStringLiteral("Inggeris")));
    malay_ = addChoice("languageMalay", QStringLiteral("Bahasa Melayu"));
    const QSize flagSize(24, 12);
    // Each flag is drawn at the same size the button shows it, 24 by 12, so the icon needs no
    // scaling.
    for (const auto& [choice, flag] : {std::pair{english_, unitedKingdomFlag(flagSize)},
                                       std::pair{malay_, malaysiaFlag(flagSize)}}) {
        choice->setIcon(flag);
        choice->setIconSize(flagSize);
    }

    addWidget(makeDivider(this));

    addWidget(
        new CardHeading(QStringLiteral("straighten"),
                        pickText(parent, QStringLiteral("Measurement units"), QStringLiteral("Unit ukuran")),
                        headingColour, this));
    centimetres_ = addChoice("unitCentimetres", pickText(parent, QStringLiteral("Centimetres (cm)"),
                                                         QStringLiteral("Sentimeter (cm)")));
    inches_ =
        addChoice("unitInches", pickText(parent, QStringLiteral("Inches (in)"), QStringLiteral("Inci (in)")));

    // Only the user's clicks change a setting, and only to another value; following the providers
    // below moves the checks alone.
    auto* languages = new QButtonGroup(this);
    languages->addButton(english_);
    languages->addButton(malay_);
    connectGuarded(languages, &QButtonGroup::buttonClicked, this, [this, &scope](QAbstractButton* choice) {
        // Every button other than the English one means "ms", so a third language needs its own
        // case here and in the listener below.
        const QString code = choice == english_ ? QStringLiteral("en") : QStringLiteral("ms");
        LocaleNotifier& locale = scope.read(localeProvider);
        // buttonClicked also comes for the button already checked. With "ms" in force, a click on
        // the Malay choice gives "ms" again and nothing is saved.
        if (locale.state() != code) {
            const SavedThing language{QStringLiteral("the language choice"), QStringLiteral("pilihan bahasa")};
            whileSaving(language, [&] { locale.setLocaleCode(code); });
        }
    });
    auto* units = new QButtonGroup(this);
    units->addButton(centimetres_);
    units->addButton(inches_);
    connectGuarded(units, &QButtonGroup::buttonClicked, this, [this, &scope](QAbstractButton* choice) {
        const MeasurementUnit chosen = choice == inches_ ? MeasurementUnit::inch : MeasurementUnit::cm;
        MeasurementUnitNotifier& unit = scope.read(measurementUnitProvider);
        if (unit.state() != chosen) {
            const SavedThing unitChoice{QStringLiteral("the measurement unit"), QStringLiteral("pilihan unit ukuran")};
            whileSaving(unitChoice, [&] { unit.setMeasurementUnit(chosen); });
        }
    });

    // setChecked does not emit buttonClicked, so following the provider cannot start another save.
    // A state other than "en" checks the Malay choice.
    scope.listen(localeProvider, this, std::function<void(LocaleNotifier&)>([this](LocaleNotifier& locale) {
                     (locale.state() == QLatin1String("en") ? english_ : malay_)->setChecked(true);
                 }));
    scope.listen(measurementUnitProvider, this,
                 std::function<void(MeasurementUnitNotifier&)>([this](MeasurementUnitNotifier& unit) {
                     (unit.state() == MeasurementUnit::inch ? inches_ : centimetres_)->setChecked(true);
                 }));
}

// Appends the button below what the card already holds, so the order of the calls in the
// constructor is the order on screen. The button starts unchecked and belongs to the card.
QRadioButton* LanguageUnitCard::addChoice(const char* objectName, const QString& label) {
    auto* choice = new QRadioButton(label, this);
    choice->setObjectName(QString::fromLatin1(objectName));
    addWidget(choice);
    return choice;
}
