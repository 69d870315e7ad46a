/*
 * Walks through the screen that arranges the measurement form: moving, hiding, adding and deleting
 * fields and sections, then saving or leaving. Each test enters through the settings page with
 * open() and reads the page through its visible section cards. The screen works on a draft, so
 * stored() changes only after save(), and a test that checks the result has to save first. Cards
 * are looked up anew for each check, because an edit may replace them.
 */
#include "customers/CustomerScreensFixture.h"

#include "customers/measurements/MeasurementFieldTile.h"
#include "customers/measurements/MeasurementFormCustomizationScreen.h"
#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementSectionCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class MeasurementFormCustomizationScreenTest : public CustomerScreensFixture {
protected:
    // Opens the screen from its card on the settings screen and waits until the layout is shown.
    bool open() {
        if (!go(QStringLiteral("/settings"))) {
            return false;
        }
        auto* customize = waitFor<QPushButton>(QStringLiteral("customizeForm"));
        if (!customize) {
            return false;
        }
        customize->click();
        // The cards stand for the loaded layout; before they appear there is nothing a test could
        // click.
        return TestApp::waitUntil([this] { return !sectionCards().empty(); });
    }

    std::vector<MeasurementSectionCard*> sectionCards() {
        std::vector<MeasurementSectionCard*> shown;
        for (auto* card : app.window().findChildren<MeasurementSectionCard*>()) {
            // The search through the window returns hidden cards as well, which would shift the
            // indexes the tests use.
            if (card->isVisible()) {
                shown.push_back(card);
            }
        }
        return shown;
    }
    // The field labels of each shown section card.
    std::vector<QStringList> fieldLabels() {
        std::vector<QStringList> sections;
        for (MeasurementSectionCard* card : sectionCards()) {
            QStringList labels;
            for (QLabel* label : card->findChildren<QLabel*>(QStringLiteral("fieldLabel"))) {
                labels << label->text();
            }
            sections.push_back(labels);
        }
        return sections;
    }
    template <class W>
    W* inCard(int index, const QString& objectName) {
        // Finds the first match inside the card, so a button that exists once per field means the
        // one of the first field. An index past the last card throws.
        return sectionCards().at(std::size_t(index))->findChild<W*>(objectName);
    }
    MeasurementFormCustomization stored() {
        // Loads through the store, so it gives what was saved and not what the screen shows.
        return app.scope().read(measurementFormCustomizationStoreProvider).load();
    }
    bool save() {
        app.find<QPushButton>(QStringLiteral("saveLayout"))->click();
        // A finished save closes the screen by itself; false means that it stayed open.
        return waitGone(QStringLiteral("measurementFormCustomizationScreen"));
    }
};

TEST_F(MeasurementFormCustomizationScreenTest, OpensTheDefaultLayoutWithEverySectionOpen) {
    ASSERT_TRUE(open());
    const std::vector<QStringList> labels = fieldLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].size(), 12);
    EXPECT_EQ(labels[1].size(), 9);
    EXPECT_EQ(labels[2].size(), 8);
    EXPECT_EQ(labels[0].front(), QStringLiteral("Head circumference"));
    // The first section has nowhere to go up and the last one nowhere to go down.
    EXPECT_FALSE(inCard<QToolButton>(0, QStringLiteral("moveSectionUp"))->isEnabled());
    EXPECT_FALSE(inCard<QToolButton>(2, QStringLiteral("moveSectionDown"))->isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(inCard<QLabel>(i, QStringLiteral("fieldLabel"))->isVisible());
    }
}

TEST_F(MeasurementFormCustomizationScreenTest, AFieldCannotBeMovedPastTheEndsOfItsSection) {
    ASSERT_TRUE(open());
    // Each section's fields, in order: the up button of the first and the down button of the last are off.
    const auto checkEnds = [this] {
        const std::vector<MeasurementSectionCard*> cards = sectionCards();
        for (std::size_t card = 0; card < cards.size(); ++card) {
            const QList<MeasurementFieldTile*> tiles = cards[card]->findChildren<MeasurementFieldTile*>();
            for (int row = 0; row < tiles.size(); ++row) {
                SCOPED_TRACE(testing::Message() << "section " << card << ", field " << row);
                // The state follows from the row alone: in a section of 12, row 0 cannot go up,
                // row 11 cannot go down, and those between can do both.
                EXPECT_EQ(tiles[row]->findChild<QToolButton*>(QStringLiteral("moveFieldUp"))->isEnabled(), row > 0);
                EXPECT_EQ(tiles[row]->findChild<QToolButton*>(QStringLiteral("moveFieldDown"))->isEnabled(),
                          row < tiles.size() - 1);
            }
        }
    };
    checkEnds();
    // This is the button of the first field, so the head circumference moves from row 0 to row 1.
    inCard<QToolButton>(0, QStringLiteral("moveFieldDown"))->click();
    ASSERT_TRUE(TestApp::waitUntil([this] { return fieldLabels()[0][1] == QStringLiteral("Head circumference"); }));
    // The two fields have changed places, so their buttons must follow the new rows; a button that
    // kept its old state would show here.
    checkEnds();
}

TEST_F(MeasurementFormCustomizationScreenTest, TogglingAFieldKeepsThePageWhereItWasScrolled) {
    ASSERT_TRUE(open());
    auto* screen = app.find<MeasurementFormCustomizationScreen>("measurementFormCustomizationScreen");
    QScrollBar* scroll = nullptr;
    for (QScrollArea* area : screen->findChildren<QScrollArea*>()) {
        if (area->isVisible()) {
            scroll = area->verticalScrollBar();
        }
    }
    ASSERT_NE(scroll, nullptr);
    // The page must be long enough, as a scroll bar cuts a value down to its maximum and the
    // comparison at the end would then fail for the wrong reason.
    ASSERT_GT(scroll->maximum(), 400);
    scroll->setValue(400);
    QCheckBox* toggle = nullptr;
    for (QCheckBox* candidate : sectionCards()[0]->findChildren<QCheckBox*>(QStringLiteral("fieldVisible"))) {
        // Takes the first box that is really in view. isVisible() is also true for one scrolled
        // out of sight, whereas its visible region is empty.
        if (!toggle && candidate->visibleRegion().boundingRect().height() > 0) {
            toggle = candidate;
        }
    }
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    // Lets work queued by the click finish, so that a page which jumps late is caught too.
    runUntilIdle();
    EXPECT_EQ(scroll->value(), 400);
}

TEST_F(MeasurementFormCustomizationScreenTest, DeletingSectionsLeavesOneThatCannotBeDeleted) {
    ASSERT_TRUE(open());
    // Body has 12 fields and Arms 9, so the joined section must show 21.
    inCard<QToolButton>(0, QStringLiteral("deleteSection"))->click();
    ASSERT_TRUE(TestApp::waitUntil([this] { return sectionCards().size() == 2; }));
    // The first section's fields joined the one after it.
    EXPECT_EQ(fieldLabels()[0].size(), 21);
    EXPECT_EQ(fieldLabels()[0].back(), QStringLiteral("Top length"));
    // The last section has none after it, so its 8 fields go to the one before: 21 and 8 make all
    // 29 again, and no field is lost.
    inCard<QToolButton>(1, QStringLiteral("deleteSection"))->click();
    ASSERT_TRUE(TestApp::waitUntil([this] { return sectionCards().size() == 1; }));
    auto* remove = inCard<QToolButton>(0, QStringLiteral("deleteSection"));
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(remove->toolTip(), QStringLiteral("At least one section is required"));
    EXPECT_EQ(fieldLabels()[0].size(), 29);
}

TEST_F(MeasurementFormCustomizationScreenTest, SwitchedOffFieldAndNewCustomFieldAreSavedTogether) {
    ASSERT_TRUE(open());
    QList<QCheckBox*> switches = sectionCards()[0]->findChildren<QCheckBox*>(QStringLiteral("fieldVisible"));
    switches.at(1)->click();  // neck
    // The label is struck out when the page has taken the change. The cards are fetched on each
    // try, since they may be replaced meanwhile.
    ASSERT_TRUE(TestApp::waitUntil([this] {
        const auto cards = sectionCards();
        return !cards.empty() &&
               cards[0]->findChildren<QLabel*>(QStringLiteral("fieldLabel")).at(1)->font().strikeOut();
    }));

    app.find<QPushButton>(QStringLiteral("addField"))->click();
    auto* dialog = waitFor<QDialog>(QStringLiteral("addCustomFieldDialog"));
    ASSERT_TRUE(dialog);
    // A label of blanks alone is refused: confirming leaves the dialog open for another try.
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("fieldLabel")), QStringLiteral("   "));
    dialog->findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QLineEdit*>(QStringLiteral("fieldLabel"))->setText(QStringLiteral("Fit"));
    auto* section = dialog->findChild<QComboBox*>(QStringLiteral("fieldSection"));
    // The last section is preselected. Choosing index 1 instead puts the field into Arms, which
    // grows from 9 to 10.
    EXPECT_EQ(section->currentText(), QStringLiteral("Waist Down"));
    section->setCurrentIndex(1);
    dialog->findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    ASSERT_TRUE(TestApp::waitUntil([this] {
        const std::vector<QStringList> labels = fieldLabels();
        return labels.size() == 3 && labels[1].size() == 10;
    }));
    // A new field joins at the end of its section.
    EXPECT_EQ(fieldLabels()[1].back(), QStringLiteral("Fit"));
    EXPECT_EQ(sectionCards()[1]->findChildren<QLabel*>(QStringLiteral("fieldKind")).back()->text(),
              QStringLiteral("Custom field • Number"));

    ASSERT_TRUE(save());
    const MeasurementFormCustomization layout = stored();
    // A hidden field is kept by its id in a list of its own, apart from the custom fields.
    EXPECT_EQ(layout.hiddenDefaultFieldIds, QStringList{QStringLiteral("neck")});
    // Stops the test here if the list is empty, because front() below needs an element.
    ASSERT_EQ(layout.customFields.size(), 1);
    EXPECT_EQ(layout.customFields.front().label, QStringLiteral("Fit"));
    // The section refers to the new field by its id, so both parts of the layout must carry the
    // same one.
    EXPECT_EQ(layout.sections[1].fieldIds.back(), layout.customFields.front().id);
}

TEST_F(MeasurementFormCustomizationScreenTest, SectionNameDialogsRenameOrLeaveNothingBehind) {
    ASSERT_TRUE(open());
    // A cancelled "Create section" adds nothing and its dialog goes away.
    app.find<QPushButton>(QStringLiteral("addSection"))->click();
    // The guarded pointer turns null once the dialog is destroyed, which tells a closed dialog
    // that is gone from one that is merely hidden.
    QPointer<QDialog> created = waitFor<QDialog>(QStringLiteral("sectionNameDialog"));
    ASSERT_TRUE(created);
    created->findChild<QLineEdit*>(QStringLiteral("sectionName"))->setText(QStringLiteral("Extra"));
    created->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_TRUE(TestApp::waitUntil([&] { return created.isNull(); }));
    EXPECT_EQ(sectionCards().size(), 3u);

    // "Rename section" starts from the current name and keeps the trimmed new one.
    inCard<QToolButton>(0, QStringLiteral("renameSection"))->click();
    QPointer<QDialog> renamed = waitFor<QDialog>(QStringLiteral("sectionNameDialog"));
    ASSERT_TRUE(renamed);
    auto* name = renamed->findChild<QLineEdit*>(QStringLiteral("sectionName"));
    EXPECT_EQ(name->text(), QStringLiteral("Body"));
    name->setText(QStringLiteral("  Upper body "));
    renamed->findChild<QPushButton*>(QStringLiteral("confirm"))->click();
    EXPECT_TRUE(TestApp::waitUntil([&] { return renamed.isNull(); }));
    ASSERT_TRUE(save());
    const MeasurementFormCustomization layout = stored();
    ASSERT_EQ(layout.sections.size(), 3);
    EXPECT_EQ(layout.sections[0].name, QStringLiteral("Upper body"));
}

TEST_F(MeasurementFormCustomizationScreenTest, LeavingWithoutSavingKeepsTheStoredLayout) {
    ASSERT_TRUE(open());
    // Body and Arms change places, so the first card now shows 9 fields instead of 12. Waiting for
    // that makes sure there is an unsaved change to lose.
    inCard<QToolButton>(0, QStringLiteral("moveSectionDown"))->click();
    ASSERT_TRUE(TestApp::waitUntil([this] {
        const std::vector<QStringList> labels = fieldLabels();
        return !labels.empty() && labels[0].size() == 9;
    }));
    app.router().handleBackRequest();
    ASSERT_TRUE(waitGone(QStringLiteral("measurementFormCustomizationScreen")));
    // Nothing was saved in this test before, so the key must be missing altogether; leaving may
    // not write even the default layout.
    EXPECT_FALSE(
        app.preferences().fileContent().contains(QStringLiteral("measurement_form_customization_v1")));
}

}  // namespace
