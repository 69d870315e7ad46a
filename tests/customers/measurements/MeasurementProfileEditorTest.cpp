/*
 * Checks what the profile editor shows, accepts and writes. Most tests put rows or a form layout
 * in place first, open the editor through the fixture, act on its widgets, and then read the
 * database or the preferences file. A save has two targets: built-in measurements go to columns of
 * measurement_profiles, while values of the shop's own fields go to a JSON text in the
 * preferences, keyed by profile id. Because the two are written one after the other, a failure
 * between them has a test of its own.
 */
#include "customers/measurements/MeasurementProfileEditorFixture.h"

#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/PreferenceMeasurementCustomValuesStore.h"
#include "data/MeasurementProfilesRepository.h"
#include "platform/TaskRunner.h"
#include "platform/core/StorageError.h"
#include "support/FileSizeLimit.h"
#include "ui/preferences/MeasurementUnitNotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

class MeasurementProfileEditorTest : public MeasurementProfileEditorFixture {};

// Each built-in field and the column that must hold it, written out here on its own so that a slip in
// the program's table shows.
const std::vector<std::pair<QString, QString>> fieldColumns{
    {"head", "length"},
    {"neck", "neck_circumference"},
    {"shoulderWidth", "shoulder_width"},
    {"shoulderToBust", "shoulder_to_bust"},
    {"chestCircumferenceNew", "chest_circumference_new"},
    {"frontChestWidth", "front_chest_width"},
    {"backChestWidthNew", "back_chest_width_new"},
    {"bustToBust", "bust_to_bust"},
    {"shoulderToWaist", "shoulder_to_waist"},
    {"shoulderToWaistBack", "shoulder_to_waist_back"},
    {"shoulderToHem", "shoulder_to_hem"},
    {"chestDepth", "chest_depth"},
    {"armhole", "armhole"},
    {"bicep", "bicep_circumference"},
    {"elbow", "elbow_circumference"},
    {"chestLegacy", "chest"},
    {"wrist", "wrist_circumference"},
    {"sleeveLength", "sleeve_length"},
    {"backWidthLegacy", "back_width"},
    {"underbust", "underbust"},
    {"trouserWaist", "trouser_waist"},
    {"waist", "waist"},
    {"hip", "hip"},
    {"riseBack", "rise_back"},
    {"thigh", "thigh_circumference"},
    {"knee", "knee_circumference"},
    {"riseFront", "rise_front"},
    {"outseam", "outseam"},
    {"legOpening", "leg_opening"},
};

// The value typed is the index plus 10.5, so head gets 10.5, neck 11.5 and legOpening, at index
// 28, 38.5. A swapped pair of columns therefore fails on both fields. Halves are exact in binary,
// which lets the doubles be compared without a tolerance.
TEST_F(MeasurementProfileEditorTest, EachTypedMeasurementLandsInItsOwnColumn) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(openNewProfile(customer));
    type(edit(QStringLiteral("profileLabel")), QStringLiteral("Kurta"));
    // A distinct value per field, so a field written into another's column shows.
    for (std::size_t i = 0; i < fieldColumns.size(); ++i) {
        QLineEdit* field = measurement(fieldColumns[i].first);
        ASSERT_NE(field, nullptr) << fieldColumns[i].first.toStdString();
        type(field, QString::number(10 + i) + QStringLiteral(".5"));
    }
    ASSERT_TRUE(saveAndClose());

    const std::int64_t id = newestProfileId();
    for (std::size_t i = 0; i < fieldColumns.size(); ++i) {
        EXPECT_EQ(storedNumber(fieldColumns[i].second, id), 10 + i + 0.5)
            << fieldColumns[i].first.toStdString();
    }
    EXPECT_EQ(storedText(QStringLiteral("label"), id), QStringLiteral("Kurta"));
    // Gender, posture and shoulder balance were not touched, so these are the choices a new
    // profile starts with. Empty notes are stored as NULL and not as an empty string.
    EXPECT_EQ(storedText(QStringLiteral("gender"), id), QStringLiteral("Male"));
    EXPECT_EQ(storedText(QStringLiteral("posture"), id), QStringLiteral("normal"));
    EXPECT_EQ(storedText(QStringLiteral("shoulder_balance"), id), QStringLiteral("even"));
    EXPECT_EQ(storedText(QStringLiteral("notes"), id), std::nullopt);
    EXPECT_EQ(count(QStringLiteral("SELECT customer_id FROM measurement_profiles WHERE id = ?"), id),
              customer);
}

// The row is inserted through the repository because it holds values the editor itself would not
// write, such as the gender Unspecified and a capitalised Erect. The editor is then saved without
// an edit, so each difference in the row afterwards comes from how it maps stored values to its
// choices and back.
TEST_F(MeasurementProfileEditorTest, OpensStoredValuesAndChoicesAsTheEditorShowsThem) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    MeasurementProfilesCompanion row;
    row.customerId = customer;
    row.label = QStringLiteral("Baju");
    row.gender = QStringLiteral("Unspecified");
    row.waist = std::optional<double>(40);
    row.hip = std::optional<double>(36.5);
    row.posture = std::optional<QString>(QStringLiteral("Erect"));
    row.shoulderBalance = std::optional<QString>(QStringLiteral("right_lower"));
    row.height = std::optional<std::int64_t>(170);
    const std::int64_t id = app.scope().read(measurementProfilesRepositoryProvider).insertProfile(row);

    MeasurementProfileEditorScreen* editor = openProfile(customer);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("appBarTitle"))->text(),
              QStringLiteral("Edit profile - Ali"));
    // A whole number is shown with one decimal, so 40 reads 40.0, and a column without a value
    // gives an empty field, not a zero.
    EXPECT_EQ(measurement(QStringLiteral("waist"))->text(), QStringLiteral("40.0"));
    EXPECT_EQ(measurement(QStringLiteral("hip"))->text(), QStringLiteral("36.5"));
    EXPECT_EQ(measurement(QStringLiteral("knee"))->text(), QString());
    // A gender that is not among the choices falls back to Male, and the save below writes that
    // fallback into the row.
    EXPECT_EQ(app.find<QComboBox>(QStringLiteral("profileGender"))->currentText(), QStringLiteral("Male"));
    EXPECT_EQ(app.find<QComboBox>(QStringLiteral("profilePosture"))->currentText(), QStringLiteral("Erect"));
    EXPECT_EQ(app.find<QComboBox>(QStringLiteral("profileShoulderBalance"))->currentText(),
              QStringLiteral("Right lower"));

    ASSERT_TRUE(saveAndClose());
    EXPECT_EQ(storedText(QStringLiteral("gender"), id), QStringLiteral("Male"));
    // Posture is matched without regard to case but written in lower case, so Erect in the row
    // becomes erect.
    EXPECT_EQ(storedText(QStringLiteral("posture"), id), QStringLiteral("erect"));
    EXPECT_EQ(storedText(QStringLiteral("shoulder_balance"), id), QStringLiteral("right_lower"));
    EXPECT_EQ(storedNumber(QStringLiteral("waist"), id), 40);
    // Columns the editor does not show keep what they hold.
    EXPECT_EQ(storedNumber(QStringLiteral("height"), id), 170);
}

// An update has to tell a cleared field from one left alone: the emptied waist must become NULL
// and not keep its 30. Notes made only of spaces count as empty, and the spaces around 36.5 are
// dropped before it is read as a number.
TEST_F(MeasurementProfileEditorTest, EmptiedMeasurementAndNotesAreClearedOnUpdate) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    MeasurementProfilesCompanion row;
    row.customerId = customer;
    row.label = QStringLiteral("Baju");
    row.gender = QStringLiteral("Female");
    row.waist = std::optional<double>(30);
    row.notes = std::optional<QString>(QStringLiteral("Loose fit"));
    const std::int64_t id = app.scope().read(measurementProfilesRepositoryProvider).insertProfile(row);

    ASSERT_TRUE(openProfile(customer));
    type(measurement(QStringLiteral("waist")), QString());
    app.find<QPlainTextEdit>(QStringLiteral("profileNotes"))->setPlainText(QStringLiteral("   "));
    type(measurement(QStringLiteral("hip")), QStringLiteral(" 36.5 "));
    ASSERT_TRUE(saveAndClose());

    EXPECT_EQ(storedNumber(QStringLiteral("waist"), id), std::nullopt);
    EXPECT_EQ(storedText(QStringLiteral("notes"), id), std::nullopt);
    EXPECT_EQ(storedNumber(QStringLiteral("hip"), id), 36.5);
    // Unlike Unspecified, Female is one of the choices and must come through the update unchanged.
    EXPECT_EQ(storedText(QStringLiteral("gender"), id), QStringLiteral("Female"));
}

// The texts stand for a decimal comma, a number with a unit behind it, and a word that Qt's number
// parsing accepts as a double. The detail page is opened once, and each round enters the editor
// again by the tile, so no error or text is carried over from the round before.
TEST_F(MeasurementProfileEditorTest, TextThatIsNoNumberStopsTheSaveWithAnInlineError) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    const std::int64_t id = addProfile(customer, QStringLiteral("Baju"));
    ASSERT_TRUE(openDetail(customer, QStringLiteral("Ali")));
    for (const QString& bad : {QStringLiteral("36,5"), QStringLiteral("36 cm"), QStringLiteral("nan")}) {
        ASSERT_TRUE(clickProfileTile());
        type(measurement(QStringLiteral("waist")), bad);
        app.find<QPushButton>(QStringLiteral("saveProfile"))->click();
        QCoreApplication::processEvents();

        // The error label is looked up inside the input of the waist, since the object name
        // measurementError is not tied to one field.
        auto* input = app.find<QWidget>(QStringLiteral("measurementInput_waist"));
        auto* error = input->findChild<QLabel*>(QStringLiteral("measurementError"));
        EXPECT_TRUE(error->isVisible()) << bad.toStdString();
        // The refused save must leave the editor open and the column empty.
        EXPECT_NE(app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor")),
                  nullptr);
        EXPECT_EQ(storedNumber(QStringLiteral("waist"), id), std::nullopt);
        app.router().pop();
        // Without this wait the next round could find the editor that is still closing and type
        // into it.
        ASSERT_TRUE(waitGone(QStringLiteral("measurementProfileEditor")));
    }
}

// The label is trimmed before it is checked, so three spaces count as blank. The count of zero
// shows that the refusal comes before the insert.
TEST_F(MeasurementProfileEditorTest, BlankLabelIsRefusedWithItsMessage) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(openNewProfile(customer));
    type(edit(QStringLiteral("profileLabel")), QStringLiteral("   "));
    app.find<QPushButton>(QStringLiteral("saveProfile"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(labelText(QStringLiteral("profileLabelError")), QStringLiteral("Please enter a profile label"));
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM measurement_profiles WHERE customer_id = ?"), customer),
        0);
}

// The fixture's openers wait until save is enabled and would skip the very moment checked here.
// The editor is therefore built by hand, typed into while its layout is still loading, and only
// then pushed as a page.
TEST_F(MeasurementProfileEditorTest, SaveWaitsForTheLayoutAndTypedTextSurvivesTheSwitch) {
    MeasurementFormCustomization layout = defaultMeasurementFormCustomization();
    layout = setDefaultFieldVisible(layout, QStringLiteral("neck"), false);
    app.scope().read(measurementFormCustomizationStoreProvider).save(layout);
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(openDetail(customer, QStringLiteral("Ali")));

    auto* editor = new MeasurementProfileEditorScreen(app.scope(), customer, QStringLiteral("Ali"),
                                                      std::nullopt, app.router().currentPage());
    auto* save = editor->findChild<QPushButton*>(QStringLiteral("saveProfile"));
    // No event has been processed since the constructor ran, so the layout cannot have arrived yet
    // and save must be off.
    EXPECT_FALSE(save->isEnabled());
    QLineEdit* waist = editor->findChild<QLineEdit*>(QStringLiteral("measurement_waist"));
    QTest::keyClicks(waist, QStringLiteral("31"));
    // The coroutine gets the router and the page as parameters, not as captures. Parameters are
    // copied into its frame, while captures live in the lambda, a temporary that is gone after
    // this statement even if the coroutine is still suspended.
    startTask([](Router* router, QWidget* page) -> QCoro::Task<> { co_await router->pushPage(page); }(
                                                    &app.router(), editor));

    ASSERT_TRUE(TestApp::waitUntil([save] { return save->isEnabled(); }));
    // The same pointer shows that the switch to the shop's layout keeps the existing input. A
    // rebuilt one would lose the typed 31, the cursor and the focus.
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("measurement_waist")), waist);
    EXPECT_EQ(waist->text(), QStringLiteral("31"));
    EXPECT_TRUE(waist->isVisible());
    // A switched off field still has its input, only hidden.
    EXPECT_FALSE(measurement(QStringLiteral("neck"))->isVisible());
    // Text typed before the layout arrived must count as a change, or it could be lost on leaving
    // without a question.
    EXPECT_TRUE(editor->hasUnsavedChanges());
}

// Follows one custom value through a full round: written, shown again on opening, then cleared.
TEST_F(MeasurementProfileEditorTest, CustomValuesAreWrittenPerProfileAndClearingRemovesThem) {
    MeasurementFormCustomization layout =
        addCustomField(defaultMeasurementFormCustomization(), QStringLiteral("Fit"), QStringLiteral("body"),
                       MeasurementCustomFieldType::text);
    app.scope().read(measurementFormCustomizationStoreProvider).save(layout);
    layout = app.scope().read(measurementFormCustomizationStoreProvider).load();
    const QString fieldId = layout.customFields.front().id;
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    const std::int64_t id = addProfile(customer, QStringLiteral("Baju"));
    const QString key = PreferenceMeasurementCustomValuesStore::preferenceKey();

    ASSERT_TRUE(openProfile(customer));
    type(edit(QStringLiteral("measurement_") + fieldId), QStringLiteral(" loose "));
    ASSERT_TRUE(saveAndClose());
    // The value is trimmed and filed under profile id and then field id. For profile 1 and a field
    // f the text is {"1":{"f":"loose"}}.
    EXPECT_EQ(app.preferences().fileContent().value(key).toString(),
              QStringLiteral("{\"%1\":{\"%2\":\"loose\"}}").arg(id).arg(fieldId));

    ASSERT_TRUE(openProfile(customer));
    EXPECT_EQ(edit(QStringLiteral("measurement_") + fieldId)->text(), QStringLiteral("loose"));
    type(edit(QStringLiteral("measurement_") + fieldId), QString());
    ASSERT_TRUE(saveAndClose());
    // Clearing the last value removes the profile's entry as well, so no empty object stays behind
    // under its id.
    EXPECT_EQ(app.preferences().fileContent().value(key).toString(), QStringLiteral("{}"));
}

// The first save inserts the row and then fails on the preferences. The editor has to remember
// that the row exists, or saving again would insert a second profile for the same customer.
TEST_F(MeasurementProfileEditorTest, ANewProfileWhoseCustomValuesFailedIsSavedOnceWhenSavedAgain) {
    MeasurementFormCustomization layout =
        addCustomField(defaultMeasurementFormCustomization(), QStringLiteral("Fit"), QStringLiteral("body"),
                       MeasurementCustomFieldType::text);
    app.scope().read(measurementFormCustomizationStoreProvider).save(layout);
    const QString fieldId = app.scope().read(measurementFormCustomizationStoreProvider).load().customFields.front().id;
    const QString key = PreferenceMeasurementCustomValuesStore::preferenceKey();
    // Another profile's values make the preferences file larger than the room the disk has left, while
    // the database's writes fit, so only the second step of the save fails.
    const QString otherValues = QString(2 * 1024 * 1024, u'x');
    // This is written before the limit is set, so the large text is already in the preferences
    // when the save has to rewrite them. Its two million characters exceed the limit of 1024 *
    // 1024 bytes used below.
    app.preferences().store().setString(key, QStringLiteral("{\"999\":{\"note\":\"%1\"}}").arg(otherValues));
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(openNewProfile(customer));
    type(edit(QStringLiteral("profileLabel")), QStringLiteral("Kurta"));
    type(edit(QStringLiteral("measurement_") + fieldId), QStringLiteral("loose"));
    auto* save = app.find<QPushButton>(QStringLiteral("saveProfile"));
    const QString profilesOfCustomer = QStringLiteral("SELECT count(*) FROM measurement_profiles WHERE customer_id = ?");

    {
        // The limit lasts only as long as this block, so the second save below has room for the
        // preferences again.
        const FileSizeLimit fullDisk(1024 * 1024);
        save->click();
        // Both conditions are needed: the error shows that the save has failed, and the enabled
        // button shows that the editor can be used again.
        ASSERT_TRUE(TestApp::waitUntil([&] { return !unhandledErrors.empty() && save->isEnabled(); }));
    }
    EXPECT_THROW(std::rethrow_exception(unhandledErrors.front()), StorageError);
    // After the failure the editor is still open with its text, so the user can save again without
    // typing.
    EXPECT_EQ(edit(QStringLiteral("profileLabel"))->text(), QStringLiteral("Kurta"));
    EXPECT_EQ(edit(QStringLiteral("measurement_") + fieldId)->text(), QStringLiteral("loose"));

    ASSERT_TRUE(saveAndClose());
    EXPECT_EQ(count(profilesOfCustomer, customer), 1);
    const std::int64_t id = newestProfileId();
    EXPECT_EQ(storedText(QStringLiteral("label"), id), QStringLiteral("Kurta"));
    const QJsonObject stored =
        QJsonDocument::fromJson(app.preferences().fileContent().value(key).toString().toUtf8()).object();
    EXPECT_EQ(stored.value(QString::number(id)).toObject(), (QJsonObject{{fieldId, QStringLiteral("loose")}}));
    // The failed write must not have damaged the other profile's values, nor the retry dropped
    // them.
    EXPECT_EQ(stored.value(QStringLiteral("999")).toObject().value(QStringLiteral("note")).toString(), otherValues);
}

// Escape can mean closing the list or leaving the page. The key must be used up by the list, with
// the page and the typed 36 left as they were.
TEST_F(MeasurementProfileEditorTest, EscapeWithTheGenderListOpenClosesOnlyTheList) {
    ASSERT_TRUE(openNewProfile(addCustomer(QStringLiteral("Ali"))));
    // Held by QPointer so that an editor closed and deleted by the key shows as null below instead
    // of leaving a dangling pointer.
    QPointer<MeasurementProfileEditorScreen> editor =
        app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor"));
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    type(measurement(QStringLiteral("hip")), QStringLiteral("36"));
    auto* gender = app.find<QComboBox>(QStringLiteral("profileGender"));
    gender->showPopup();
    // The popup has to be open before Escape is sent, otherwise the key would go to the editor
    // itself.
    ASSERT_TRUE(TestApp::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));

    // Sent to the window that has the focus, as a real key press would be, and not straight to the
    // combo box.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    runUntilIdle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(app.router().currentPage(), editor.data());
    EXPECT_EQ(measurement(QStringLiteral("hip"))->text(), QStringLiteral("36"));
}

// The unit is a label only, so 36 must stay 36 and not be converted to about 14.2 inches. No wait
// stands between the change and the check, so the suffix has to follow at once.
TEST_F(MeasurementProfileEditorTest, UnitChoiceChangesOnlyTheSuffix) {
    const std::int64_t customer = addCustomer(QStringLiteral("Ali"));
    ASSERT_TRUE(openNewProfile(customer));
    type(measurement(QStringLiteral("hip")), QStringLiteral("36"));
    auto suffix = [this] {
        return app.find<QWidget>(QStringLiteral("measurementInput_hip"))
            ->findChild<QLabel*>(QStringLiteral("measurementSuffix"))
            ->text();
    };
    EXPECT_EQ(suffix(), QStringLiteral("cm"));
    app.scope().read(measurementUnitProvider).setMeasurementUnit(MeasurementUnit::inch);
    EXPECT_EQ(suffix(), QStringLiteral("in"));
    EXPECT_EQ(measurement(QStringLiteral("hip"))->text(), QStringLiteral("36"));
}

// The customer's name brings in an ampersand from data, next to the one in the editor's own
// heading. The search covers the whole window and so includes buttons outside the editor.
TEST_F(MeasurementProfileEditorTest, NoButtonOrHeadingHidesAnAmpersandAsAShortcut) {
    ASSERT_TRUE(openNewProfile(addCustomer(QStringLiteral("Ali & Sons"))));
    bool postureShown = false;
    for (const QAbstractButton* button : app.window().findChildren<QAbstractButton*>()) {
        // A lone "&" becomes a keyboard shortcut and vanishes from the text; a doubled one shows.
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << button->text().toStdString();
        // Remembers that the heading was met at all. Without it the test would pass even if the
        // loop found no button with an ampersand.
        postureShown |= button->text() == QStringLiteral("Postur && fit") || button->text() == QStringLiteral("Posture && fit");
    }
    EXPECT_TRUE(postureShown);
}

}  // namespace
