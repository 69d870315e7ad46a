/*
 * Runs the page that edits one measurement profile. The constructor shows the form at once, and
 * loadLayout later fills in the shop's layout and custom values; until then Save stays disabled. A
 * save validates the form, writes the profile row, then the custom values under the row's id, and
 * pops the page. The flags for loading, saving and saved decide what the buttons allow and whether
 * closing would lose edits.
 */
#include "customers/measurements/MeasurementProfileEditorScreen.h"

#include "customers/measurements/MeasurementCustomValuesStore.h"
#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementProfileForm.h"
#include "customers/measurements/MeasurementProfilePrinting.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/preferences/MeasurementUnitNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/FormScrollArea.h"
#include "ui/widgets/SaveButton.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Of the given profile the screen itself keeps just the id; the other values go to the form.
// Without an id, the first save inserts a row.
MeasurementProfileEditorScreen::MeasurementProfileEditorScreen(ProviderScope& scope, std::int64_t customerId,
                                                               std::optional<QString> customerName,
                                                               std::optional<MeasurementProfile> profile,
                                                               QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      customerId_(customerId),
      customerName_(std::move(customerName)),
      profileId_(profile ? std::optional<std::int64_t>(profile->id) : std::nullopt) {
    setObjectName(QStringLiteral("measurementProfileEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    const QString titleStart =
        profile ? pickText(parent, QStringLiteral("Edit profile - "), QStringLiteral("Sunting profil - "))
                : pickText(parent, QStringLiteral("New profile - "), QStringLiteral("Profil baharu - "));
    scaffold->setTitle(titleStart + customerName_.value_or(QString()));

    print_ = new QToolButton(scaffold);
    print_->setObjectName(QStringLiteral("printProfile"));
    print_->setToolTip(pickText(parent, QStringLiteral("Print profile"), QStringLiteral("Cetak profil")));
    print_->setIcon(MaterialIcons::icon(QStringLiteral("print"), AppTheme::current().onSurface));
    print_->setIconSize(QSize(24, 24));
    print_->setAutoRaise(true);
    connect(print_, &QToolButton::clicked, this, [this] { startTask(print()); });
    scaffold->addAction(print_);

    auto* scroll = new FormScrollArea(scaffold);
    form_ = new MeasurementProfileForm(profile, this);
    scroll->setWidget(form_);
    save_ = new SaveButton(this);
    save_->setObjectName(QStringLiteral("saveProfile"));
    connect(save_, &QPushButton::clicked, this, [this] { startTask(saveMeasurementProfile()); });
    scaffold->setBody(withSaveBar(scroll, save_, scaffold));
    layout->addWidget(scaffold);
    placeSaveLast();
    // Sets the opening state: Save is disabled because the layout has not loaded, while Print can
    // be used.
    setSaving(false);

    // Passes a change of unit on to the form while the editor is open. Printing reads the current
    // unit by itself.
    scope.listen(measurementUnitProvider, this,
                 std::function<void(MeasurementUnitNotifier&)>([this](MeasurementUnitNotifier& unit) {
                     form_->setUnitSuffix(measurementUnitSuffix(unit.state()));
                 }));
    // The page shows at once in the fixed layout; the shop's layout follows on the next turn.
    QTimer::singleShot(0, this, [this] { loadLayout(); });
}

// Started by a timer that has this screen as its context, so it does not run if the screen is
// destroyed first. A new profile has no stored custom values and starts with an empty map.
void MeasurementProfileEditorScreen::loadLayout() {
    const MeasurementFormCustomization layout = scope_.read(measurementFormCustomizationStoreProvider).load();
    const QMap<QString, QString> customValues =
        profileId_ ? scope_.read(measurementCustomValuesStoreProvider).readProfileCustomValues(*profileId_)
                   : QMap<QString, QString>();
    form_->showLayout(layout, customValues);
    // The shop's layout can end with a different field, so the tab order set in the constructor
    // has to be set again.
    placeSaveLast();
    // Must come before setSaving, which reads this flag to decide whether Save is enabled. Passing
    // the current saving state changes nothing else.
    layoutLoaded_ = true;
    setSaving(saving_);
}

// Save stands below the form, so the keyboard reaches it last.
void MeasurementProfileEditorScreen::placeSaveLast() {
    QWidget::setTabOrder(form_->lastTabStop(), save_);
}

void MeasurementProfileEditorScreen::setSaving(bool saving) {
    saving_ = saving;
    save_->setSaving(saving);
    // Saving before the custom values have loaded would write an empty set over the stored one.
    save_->setEnabled(!saving && layoutLoaded_);
    print_->setEnabled(!saving);
    // Keeps clicks from the form and its children during a save, without the greyed look that
    // disabling would give.
    form_->setAttribute(Qt::WA_TransparentForMouseEvents, saving);
}

QCoro::Task<> MeasurementProfileEditorScreen::saveMeasurementProfile() {
    // The saving flag stops a second save from starting during the first. The form is validated
    // last, when the other two conditions already allow a save.
    if (saving_ || !layoutLoaded_ || !form_->validate()) {
        co_return;
    }
    setSaving(true);
    // Becomes null when the screen is destroyed. Popping the page can lead to that, so the members
    // are not touched afterwards without asking this pointer.
    QPointer<MeasurementProfileEditorScreen> self(this);
    try {
        const SavedThing profile{QStringLiteral("the measurement profile"), QStringLiteral("profil ukuran")};
        whileSaving(profile, [&] {
            // The row is written before the custom values because they are stored under its id,
            // which a new profile gets from the insert.
            const MeasurementProfilesCompanion row = form_->companion(customerId_);
            MeasurementProfilesRepository& profiles = scope_.read(measurementProfilesRepositoryProvider);
            if (profileId_) {
                profiles.updateProfile(*profileId_, row);
            } else {
                // Kept at once: when the custom values below fail, saving again updates this row
                // instead of adding the profile a second time.
                profileId_ = profiles.insertProfile(row);
            }
            scope_.read(measurementCustomValuesStoreProvider)
                .writeProfileCustomValues(*profileId_, form_->customValues());
        });
        // Set once both writes have succeeded and before the pop, so hasUnsavedChanges already
        // answers no while the page is closing.
        saved_ = true;
        if (Router* router = Router::of(this)) {
            router->pop();
        }
    } catch (...) {
        // After a failure the page stays open and can be saved again, so the buttons are released
        // before the error goes on to whoever runs the task.
        if (self) {
            setSaving(false);
        }
        throw;
    }
    if (self) {
        setSaving(false);
    }
}

QCoro::Task<> MeasurementProfileEditorScreen::print() {
    // Collected from the form before the await, so it includes edits not yet saved. The coroutine
    // keeps this value until printing has finished.
    const MeasurementProfilePdfInput input = measurementProfilePdfInput(
        *form_, customerId_, customerName_,
        measurementUnitSuffix(scope_.read(measurementUnitProvider).state()), appLocalizationsOrEnglish(this));
    co_await printMeasurementProfile(this, input);
}

bool MeasurementProfileEditorScreen::hasUnsavedChanges() const {
    // A finished save overrides the form's own edited state. After a failed save saved_ is still
    // false, so the edits keep counting as unsaved.
    return form_->isEdited() && !saved_;
}

QCoro::Task<> openMeasurementProfileEditor(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                           std::optional<QString> customerName,
                                           std::optional<MeasurementProfile> profile) {
    // Without a router around the context the task completes at once and no editor is created.
    // Otherwise the router, not the context, becomes the editor's parent.
    Router* router = Router::of(context);
    if (!router) {
        co_return;
    }
    auto* editor = new MeasurementProfileEditorScreen(scope, customerId, std::move(customerName),
                                                      std::move(profile), router);
    co_await router->pushPage(editor);
}
