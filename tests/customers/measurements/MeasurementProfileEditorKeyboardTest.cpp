/*
 * Walks the editor's focus chain with Tab and Shift+Tab and compares the stops with lists built
 * from the shop's layout. Each walk starts at the app bar's back button and turns the widgets it
 * meets into names, which are compared in order. The layout is saved to the store before an editor
 * opens, since the editor takes its groups and fields from there. The window must be active before
 * keys are sent, or focus would not move as it does for a user.
 */
#include "customers/measurements/MeasurementProfileEditorFixture.h"

#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/MeasurementFormTestSupport.h"
#include "support/TabStops.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace {

// A keyboard alone walks the profile editor: every field in the order of the screen, and back.
class MeasurementProfileEditorKeyboardTest : public MeasurementProfileEditorFixture {
protected:
    // Keyboard focus belongs to the active window, so the editor is handed out only once
    // activation is confirmed. Each call adds a new customer, so one case does not see the
    // profiles of another.
    MeasurementProfileEditorScreen* openActiveEditor() {
        if (!openNewProfile(addCustomer(QStringLiteral("Ali")))) {
            return nullptr;
        }
        app.window().activateWindow();
        if (!QTest::qWaitForWindowActive(&app.window())) {
            return nullptr;
        }
        return app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor"));
    }

    // A group's header is named by its title, every other stop by its object name.
    static std::string stopName(QWidget* stop) {
        // The headers share one object name, so only their title tells the groups apart in a
        // failed comparison.
        if (stop->objectName() == QStringLiteral("groupHeader")) {
            return "group " + static_cast<QToolButton*>(stop)->text().toStdString();
        }
        return stop->objectName().toStdString();
    }

    // The stops the key reaches from the back button until it comes back there (or leaves the page).
    static std::vector<std::string> walk(MeasurementProfileEditorScreen* editor, Qt::Key key) {
        std::vector<std::string> names;
        for (QWidget* stop : tabStops(editor, editor->findChild<QWidget*>(QStringLiteral("appBarBack")), key)) {
            names.push_back(stopName(stop));
        }
        return names;
    }

    // Turns field ids into the object names of their inputs, for example waist into
    // measurement_waist.
    static std::vector<std::string> fields(const QStringList& ids) {
        std::vector<std::string> stops;
        for (const QString& id : ids) {
            stops.push_back("measurement_" + id.toStdString());
        }
        return stops;
    }

    static const inline std::vector<std::string> top{"printProfile", "profileLabel", "profileGender"};
    // The doubled ampersand is the button's raw text, which stopName does not turn into the single
    // one shown on screen.
    static const inline std::vector<std::string> postureToSave{"group Posture && fit", "profilePosture",
                                                               "profileShoulderBalance", "profileNotes",
                                                               "saveProfile"};
};

TEST_F(MeasurementProfileEditorKeyboardTest, TabGoesThroughTheShopsLayoutFromTopToBottomAndShiftTabBack) {
    // The shop's layout: arms first, with a field of the shop's own; the waist moved up into the body
    // group and the neck switched off.
    MeasurementFormCustomization shops = moveSection(defaultMeasurementFormCustomization(), 1, -1);
    shops = addCustomField(shops, QStringLiteral("Fit"), QStringLiteral("arms"), MeasurementCustomFieldType::text);
    shops = moveFieldToSection(shops, QStringLiteral("waist"), QStringLiteral("body"));
    shops = setDefaultFieldVisible(shops, QStringLiteral("neck"), false);
    MeasurementFormCustomizationStore& store = app.scope().read(measurementFormCustomizationStoreProvider);
    store.save(shops);
    // The custom field's id is read back from the stored layout, as its input is named after that
    // id and not after the title Fit.
    const std::string fit = "measurement_" + store.load().customFields.front().id.toStdString();

    struct Case {
        const char* name;
        const char* collapsed;  // the title of a group closed before the walk, or none
        std::vector<std::string> stops;
    };
    // The ranges are a first index and a length: 12 to 20 for the arms, 2 to 11 for the body, and
    // 22 to the end. Head is listed by name. Index 1, the hidden neck, is left out, and index 21,
    // the waist, stands at the end of the body group it was moved to.
    const Case cases[] = {
        {"all groups open", nullptr,
         joinStops({top, {"group Arms"}, fields(builtInIds(12, 9)), {fit}, {"group Body", "measurement_head"},
                 fields(builtInIds(2, 10)), {"measurement_waist", "group Waist Down"}, fields(builtInIds(22)),
                 postureToSave})},
        {"a group closed", "Body",
         joinStops({top, {"group Arms"}, fields(builtInIds(12, 9)), {fit}, {"group Body", "group Waist Down"},
                 fields(builtInIds(22)), postureToSave})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasurementProfileEditorScreen* editor = openActiveEditor();
        ASSERT_NE(editor, nullptr);
        // A closed group keeps its header as a stop while its fields drop out, so Body is followed
        // directly by Waist Down.
        if (c.collapsed) {
            for (auto* header : editor->findChildren<QToolButton*>(QStringLiteral("groupHeader"))) {
                if (header->text() == QLatin1String(c.collapsed)) {
                    header->click();
                }
            }
        }
        EXPECT_EQ(walk(editor, Qt::Key_Tab), c.stops);
        // Going backwards from the same back button must give the same stops in reverse, beginning
        // with save.
        EXPECT_EQ(walk(editor, Qt::Key_Backtab), std::vector<std::string>(c.stops.rbegin(), c.stops.rend()));
        // The editor has to be gone before the next case opens another one, because lookups go by
        // object name and both would match.
        app.router().pop();
        runUntilIdle();
    }
}

// A QPlainTextEdit takes Tab as text by default, which would trap a keyboard user in the notes.
// Both halves count: focus must reach save, and the text must still be just what was typed.
TEST_F(MeasurementProfileEditorKeyboardTest, TabLeavesTheNotesWithoutTypingATab) {
    MeasurementProfileEditorScreen* editor = openActiveEditor();
    ASSERT_NE(editor, nullptr);
    auto* notes = editor->findChild<QPlainTextEdit*>(QStringLiteral("profileNotes"));
    notes->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(notes, QStringLiteral("Fit"));
    QTest::keyClick(notes, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("saveProfile"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Fit"));
}

}  // namespace
