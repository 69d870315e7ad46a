/*
 * Builds the card once, in its constructor, from a layout and a position in it. Handlers that edit
 * capture that layout by value, pass it to an edit function and emit the result through
 * layoutEdited; renaming and expanding are only passed on, by section id. The card never takes in
 * the edited layout, so whoever receives it has to build a new card: a second click on this one
 * would start from the old layout again.
 */
#include "customers/measurements/MeasurementSectionCard.h"

#include "customers/measurements/CollapsibleGroup.h"
#include "customers/measurements/MeasurementFieldTile.h"
#include "customers/measurements/MeasurementFormEdits.h"
#include "ui/widgets/IconToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

MeasurementSectionCard::MeasurementSectionCard(const MeasurementFormCustomization& layout, int position,
                                               bool expanded, QWidget* parent)
    : QFrame(parent) {
    // The position is used unchecked, so it must lie between 0 and the section count less one.
    const MeasurementFormSection section = layout.sections[position];
    const int count = int(layout.sections.size());
    setObjectName(QStringLiteral("card"));
    setProperty("sectionId", section.id);
    auto* column = new QVBoxLayout(this);
    auto* group = new CollapsibleGroup(section.name, expanded, this);
    group->setObjectName(QStringLiteral("section_") + section.id);
    // The id is captured by value because the local section is gone once the constructor returns.
    connect(group, &CollapsibleGroup::expandedChanged, this,
            [this, id = section.id](bool open) { emit expandedChanged(id, open); });

    auto* buttonRow = new QWidget(group);
    auto* buttons = new QHBoxLayout(buttonRow);
    auto* up = iconToolButton(QStringLiteral("moveSectionUp"), QStringLiteral("arrow_upward"),
                              QStringLiteral("Move section up"), buttonRow);
    // With three sections, position 0 cannot move up and position 2 cannot move down, since 2 < 2
    // is false.
    up->setEnabled(position > 0);
    auto* down = iconToolButton(QStringLiteral("moveSectionDown"), QStringLiteral("arrow_downward"),
                                QStringLiteral("Move section down"), buttonRow);
    down->setEnabled(position < count - 1);
    auto* rename = iconToolButton(QStringLiteral("renameSection"), QStringLiteral("edit"),
                                  QStringLiteral("Rename section"), buttonRow);
    // The last remaining section cannot be deleted; with a count of 1 the button is disabled and
    // its text gives the reason.
    auto* remove = iconToolButton(
        QStringLiteral("deleteSection"), QStringLiteral("delete"),
        count > 1 ? QStringLiteral("Delete section") : QStringLiteral("At least one section is required"),
        buttonRow);
    remove->setEnabled(count > 1);
    connect(up, &QToolButton::clicked, this,
            [this, layout, position] { emit layoutEdited(moveSection(layout, position, -1)); });
    connect(down, &QToolButton::clicked, this,
            [this, layout, position] { emit layoutEdited(moveSection(layout, position, 1)); });
    connect(rename, &QToolButton::clicked, this, [this, id = section.id] { emit renameRequested(id); });
    // The section is reported as collapsed before the layout without it goes out. A slot on the
    // first signal must leave the card alive, because the second emit still uses the captured
    // values.
    connect(remove, &QToolButton::clicked, this, [this, layout, id = section.id] {
        emit expandedChanged(id, false);
        emit layoutEdited(deleteSection(layout, id));
    });
    for (QToolButton* button : {up, down, rename, remove}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    group->addHeaderWidget(buttonRow);

    if (section.fieldIds.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No fields in this section yet."), group);
        empty->setObjectName(QStringLiteral("sectionEmpty"));
        group->addWidget(empty);
    }
    for (int fieldPosition = 0; fieldPosition < section.fieldIds.size(); ++fieldPosition) {
        const QString& fieldId = section.fieldIds[fieldPosition];
        auto* tile = new MeasurementFieldTile(layout, section, fieldPosition, group);
        // Capturing the reference by value copies the id, so the handler does not depend on the
        // local section.
        connect(tile, &MeasurementFieldTile::visibilityChanged, this, [this, layout, fieldId](bool visible) {
            emit layoutEdited(setDefaultFieldVisible(layout, fieldId, visible));
        });
        connect(tile, &MeasurementFieldTile::deleteRequested, this,
                [this, layout, fieldId] { emit layoutEdited(deleteCustomField(layout, fieldId)); });
        connect(tile, &MeasurementFieldTile::moveRequested, this,
                [this, layout, fieldId, id = section.id](int step) {
                    emit layoutEdited(moveFieldInSection(layout, id, fieldId, step));
                });
        connect(tile, &MeasurementFieldTile::sectionChosen, this,
                [this, layout, fieldId](const QString& target) {
                    emit layoutEdited(moveFieldToSection(layout, fieldId, target));
                });
        group->addWidget(tile);
    }
    column->addWidget(group);
}
