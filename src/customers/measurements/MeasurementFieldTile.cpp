/*
 * Builds the whole tile in its constructor from a layout, a section and a position, and changes
 * nothing itself. User actions leave as signals that carry no field id, so whoever creates the
 * tile has to remember which field it stands for. There is no way to refresh a tile: a changed
 * layout needs a new one.
 */
#include "customers/measurements/MeasurementFieldTile.h"

#include "customers/measurements/DefaultMeasurementFields.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/IconToolButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

MeasurementFieldTile::MeasurementFieldTile(const MeasurementFormCustomization& layout,
                                           const MeasurementFormSection& section, int position, QWidget* parent)
    : QFrame(parent) {
    // position has to be a valid index into the section's fields; it is not checked here.
    const QString& fieldId = section.fieldIds[position];
    setObjectName(QStringLiteral("fieldTile"));
    setStyleSheet(QStringLiteral("QFrame#fieldTile { border: 1px solid %1; border-radius: 12px; }")
                      .arg(AppTheme::current().outline.name()));
    const bool builtIn = isDefaultMeasurementFieldId(fieldId);
    const auto custom =
        std::find_if(layout.customFields.begin(), layout.customFields.end(),
                     [&](const MeasurementCustomField& field) { return field.id == fieldId; });
    // An id that is neither built in nor among the custom fields leaves an empty frame without
    // controls. Past this point custom may be dereferenced whenever builtIn is false.
    if (!builtIn && custom == layout.customFields.end()) {
        return;
    }
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* label = new QLabel(
        builtIn ? defaultMeasurementFieldLabel(fieldId, appLocalizationsOrEnglish(parent)) : custom->label,
        this);
    label->setObjectName(QStringLiteral("fieldLabel"));
    auto* kind = new QLabel(builtIn ? QStringLiteral("Default field")
                            : custom->type == MeasurementCustomFieldType::number
                                ? QStringLiteral("Custom field • Number")
                                : QStringLiteral("Custom field • Text"),
                            this);
    kind->setObjectName(QStringLiteral("fieldKind"));
    texts->addWidget(label);
    texts->addWidget(kind);
    top->addLayout(texts, 1);
    if (builtIn) {
        const bool visible = !layout.hiddenDefaultFieldIds.contains(fieldId);
        QFont font = label->font();
        font.setStrikeOut(!visible);
        label->setFont(font);
        auto* toggle = new QCheckBox(this);
        toggle->setObjectName(QStringLiteral("fieldVisible"));
        toggle->setChecked(visible);
        // Connected after setChecked, so setting the initial state emits no visibilityChanged.
        connect(toggle, &QCheckBox::toggled, this, &MeasurementFieldTile::visibilityChanged);
        top->addWidget(toggle);
    } else {
        auto* remove = iconToolButton(QStringLiteral("deleteField"), QStringLiteral("delete"),
                                      QStringLiteral("Delete field"), this);
        connect(remove, &QToolButton::clicked, this, &MeasurementFieldTile::deleteRequested);
        top->addWidget(remove);
    }
    column->addLayout(top);

    auto* bottom = new QHBoxLayout;
    auto* up = iconToolButton(QStringLiteral("moveFieldUp"), QStringLiteral("arrow_upward"),
                              QStringLiteral("Move up"), this);
    // In a section of three fields, position 0 can only go down and position 2 only up, since 2 <
    // 3 - 1 is false. A lone field has both buttons disabled.
    up->setEnabled(position > 0);
    auto* down = iconToolButton(QStringLiteral("moveFieldDown"), QStringLiteral("arrow_downward"),
                                QStringLiteral("Move down"), this);
    down->setEnabled(position < section.fieldIds.size() - 1);
    connect(up, &QToolButton::clicked, this, [this] { emit moveRequested(-1); });
    connect(down, &QToolButton::clicked, this, [this] { emit moveRequested(1); });
    bottom->addWidget(up);
    bottom->addWidget(down);
    bottom->addWidget(new QLabel(QStringLiteral("Section"), this));
    auto* sections = new QComboBox(this);
    sections->setObjectName(QStringLiteral("fieldSection"));
    for (const MeasurementFormSection& each : layout.sections) {
        // The id travels as item data, so two sections with the same name can still be told apart.
        sections->addItem(each.name, each.id);
    }
    sections->setCurrentIndex(sections->findData(section.id));
    // activated fires on the user's choice only, not on setCurrentIndex. The section id is
    // captured as a copy because the section reference may not outlive the constructor.
    connect(sections, &QComboBox::activated, this, [this, sections, sectionId = section.id](int index) {
        const QString chosen = sections->itemData(index).toString();
        // Picking the section the field is already in emits nothing.
        if (chosen != sectionId) {
            emit sectionChosen(chosen);
        }
    });
    bottom->addWidget(sections, 1);
    column->addLayout(bottom);
}
