/*
 * Gives tests two ways into the profile editor, the add menu of the detail page and the tile of an
 * existing profile. Both end in waitForEditor(), so an editor that is returned can already be
 * saved; a step that times out gives null instead, which a test has to check first. After
 * saveAndClose() the stored values are read from the table by SQL, not through the repository.
 */
#pragma once

#include "CustomerScreensFixture.h"

#include "customers/measurements/MeasurementProfileEditorScreen.h"
#include "platform/Location.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Opens the profile editor over a customer's detail page and reads back what saving wrote.
class MeasurementProfileEditorFixture : public CustomerScreensFixture {
protected:
    bool openDetail(std::int64_t customerId, const QString& name) {
        const QString location = Location::build(QStringLiteral("/customers/%1/profiles").arg(customerId),
                                                 {{QStringLiteral("name"), name}});
        app.router().push(location);
        return app.waitForLocation(location);
    }

    // A new profile through the detail's add menu; waits until the shop's layout has loaded.
    MeasurementProfileEditorScreen* openNewProfile(std::int64_t customerId, const QString& name = QStringLiteral("Ali")) {
        if (!openDetail(customerId, name)) {
            return nullptr;
        }
        auto* add = waitFor<QToolButton>(QStringLiteral("customerDetailAdd"));
        if (!add) {
            return nullptr;
        }
        add->click();
        return chooseSheetEntry(QStringLiteral("customerAddProfileEntry")) ? waitForEditor() : nullptr;
    }

    // An existing profile, opened with a click on its tile.
    MeasurementProfileEditorScreen* openProfile(std::int64_t customerId, const QString& name = QStringLiteral("Ali")) {
        return openDetail(customerId, name) ? clickProfileTile() : nullptr;
    }

    // Opens the first profile of the detail page that is shown.
    MeasurementProfileEditorScreen* clickProfileTile() {
        QWidget* tile = nullptr;
        // The result of the wait is not needed, as the pointer stays null on a timeout. Hidden
        // tiles are passed over, because findChildren returns them too.
        TestApp::waitUntil([&] {
            for (QWidget* candidate : app.window().findChildren<QWidget*>(QStringLiteral("profileTile"))) {
                if (candidate->isVisible()) {
                    tile = candidate;
                }
            }
            return tile != nullptr;
        });
        if (!tile) {
            return nullptr;
        }
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(5, 5));
        return waitForEditor();
    }

    MeasurementProfileEditorScreen* waitForEditor() {
        // Guarded, because the wait below runs the event loop, where the button may be deleted;
        // the check then turns false instead of touching a dead widget.
        QPointer<QPushButton> save = waitFor<QPushButton>(QStringLiteral("saveProfile"));
        if (!save || !TestApp::waitUntil([save] { return save && save->isEnabled(); })) {
            return nullptr;
        }
        return app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor"));
    }

    QLineEdit* edit(const QString& objectName) { return app.find<QLineEdit>(objectName); }
    QLineEdit* measurement(const QString& fieldId) { return edit(QStringLiteral("measurement_") + fieldId); }

    void type(QLineEdit* field, const QString& text) {
        // With everything selected, the first key replaces the old text instead of adding to it.
        field->selectAll();
        if (text.isEmpty()) {
            // Typing an empty text sends no key at all and would leave the old value, so the
            // selection is deleted.
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, text);
        }
    }

    // Clicks save and waits until the editor has closed.
    bool saveAndClose() {
        app.find<QPushButton>(QStringLiteral("saveProfile"))->click();
        return TestApp::waitUntil(
            [this] { return !app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor")); });
    }

    // The stored number of a column, none for NULL.
    std::optional<double> storedNumber(const QString& column, std::int64_t profileId) {
        // A column name cannot be bound as a parameter, so it is put into the text; the id is
        // bound. A missing row reads as none, just like NULL.
        StatementUse row = db().connection().use(
            QStringLiteral("SELECT %1 FROM measurement_profiles WHERE id = ?").arg(column), {profileId});
        if (!row->step() || row->isNull(0)) {
            return std::nullopt;
        }
        return row->doubleAt(0);
    }
    std::optional<QString> storedText(const QString& column, std::int64_t profileId) {
        StatementUse row = db().connection().use(
            QStringLiteral("SELECT %1 FROM measurement_profiles WHERE id = ?").arg(column), {profileId});
        if (!row->step() || row->isNull(0)) {
            return std::nullopt;
        }
        return row->textAt(0);
    }
    // The condition is true for every row, since 1 is bound to it; it is there to take the
    // argument that count() is given. The newest profile is the one with the highest id.
    std::int64_t newestProfileId() { return count(QStringLiteral("SELECT max(id) FROM measurement_profiles WHERE ? > 0"), 1); }
};
