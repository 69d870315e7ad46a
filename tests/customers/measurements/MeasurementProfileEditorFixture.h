/*
 * Drives the measurement profile editor through real widgets and checks the result in the
 * database. The opening helpers go from a customer's detail page to the editor, by the add menu or
 * by a click on a tile, and both end in waitForEditor. A test then fills fields by object name,
 * saves, and reads single columns back through stored. Openers return null when a step times out,
 * so a test has to check the result before it touches a field.
 */
#pragma once

#include "customers/CustomerScreensFixture.h"

#include "customers/measurements/MeasurementProfileEditorScreen.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Opens the profile editor over a customer's detail page and reads back what saving wrote.
class MeasurementProfileEditorFixture : public CustomerScreensFixture {
protected:
    // A new profile through the detail's add menu; waits until the shop's layout has loaded.
    MeasurementProfileEditorScreen* openNewProfile(std::int64_t customerId,
                                                   const QString& name = QStringLiteral("Ali")) {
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
    MeasurementProfileEditorScreen* openProfile(std::int64_t customerId,
                                                const QString& name = QStringLiteral("Ali")) {
        return openDetail(customerId, name) ? clickProfileTile() : nullptr;
    }

    // Opens the first profile of the detail page that is shown.
    MeasurementProfileEditorScreen* clickProfileTile() {
        QWidget* tile = nullptr;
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
        // The click lands near the tile's top left corner and not in its middle, where QTest would
        // put it by default.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(5, 5));
        return waitForEditor();
    }

    // An enabled save button is the sign that the editor is ready. The button is held by QPointer
    // because waiting runs the event loop, in which the widget may be destroyed; the condition
    // then turns false instead of reading a dead pointer.
    MeasurementProfileEditorScreen* waitForEditor() {
        QPointer<QPushButton> save = waitFor<QPushButton>(QStringLiteral("saveProfile"));
        if (!save || !TestApp::waitUntil([save] { return save && save->isEnabled(); })) {
            return nullptr;
        }
        return app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor"));
    }

    QLineEdit* edit(const QString& objectName) { return app.find<QLineEdit>(objectName); }
    QLineEdit* measurement(const QString& fieldId) { return edit(QStringLiteral("measurement_") + fieldId); }

    // Selecting the old text first makes the typed text replace it. Empty text needs the Delete
    // key, since typing no characters would leave the selection in place.
    void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, text);
        }
    }

    // Clicks save and waits until the editor has closed.
    bool saveAndClose() {
        app.find<QPushButton>(QStringLiteral("saveProfile"))->click();
        return TestApp::waitUntil([this] {
            return !app.find<MeasurementProfileEditorScreen>(QStringLiteral("measurementProfileEditor"));
        });
    }

    // The stored number or text of a column, none for NULL.
    std::optional<double> storedNumber(const QString& column, std::int64_t profileId) {
        return stored(column, profileId, &Statement::doubleAt);
    }
    std::optional<QString> storedText(const QString& column, std::int64_t profileId) {
        return stored(column, profileId, &Statement::textAt);
    }
    // The column name is put into the SQL because SQL cannot bind identifiers; the id is bound.
    // The member pointer picks the typed read and with it T. A missing row and a NULL both give
    // nullopt, checked before the read so that NULL is not taken for zero.
    template <class T>
    std::optional<T> stored(const QString& column, std::int64_t profileId, T (Statement::*read)(int) const) {
        StatementUse row = db().connection().use(
            QStringLiteral("SELECT %1 FROM measurement_profiles WHERE id = ?").arg(column), {profileId});
        if (!row->step() || row->isNull(0)) {
            return std::nullopt;
        }
        return ((*row).*read)(0);
    }
    // The bound 1 makes the condition true for each row, so this is the highest id of the whole
    // table, whichever customer it belongs to.
    std::int64_t newestProfileId() {
        return count(QStringLiteral("SELECT max(id) FROM measurement_profiles WHERE ? > 0"), 1);
    }
};
