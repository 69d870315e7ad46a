/*
 * Builds the editor for one measurement profile and turns what is typed into a row to save. The
 * built-in inputs and the choice boxes are made once and live as long as the form, while the card
 * of groups around them is thrown away and rebuilt when the layout changes. A swap therefore runs
 * in a fixed order: take the inputs out of the old card, place them in a new one, then delete the
 * old one. Saving runs validate() first, then companion() for the built-in columns and
 * customValues() for the shop's own fields.
 */
#include "customers/measurements/MeasurementProfileForm.h"

#include "customers/measurements/CollapsibleGroup.h"
#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementInput.h"
#include "customers/measurements/MeasurementProfileFields.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/MultiLineField.h"

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Starts hidden; validate() gives it text and shows it only while the label is missing.
QLabel* errorLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("role", QStringLiteral("error"));
    label->hide();
    return label;
}

// Notes made only of blanks count as none, so companion() stores NULL rather than an empty string.
std::optional<QString> nonBlank(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

// The order matters here: the choice boxes and built-in inputs must exist before fixedGroups()
// places them, and the groups must exist before orderTabStops() walks them. Without a profile the
// same inputs start empty.
MeasurementProfileForm::MeasurementProfileForm(const std::optional<MeasurementProfile>& profile,
                                               QWidget* parent)
    : QWidget(parent),
      label_(new QLineEdit(this)),
      labelError_(errorLabel(this)),
      notes_(new MultiLineField(this)),
      blockLayout_(new QVBoxLayout) {
    setObjectName(QStringLiteral("measurementProfileForm"));
    const bool malay = isMalay(parent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    layout->addWidget(
        new QLabel(pickText(parent, QStringLiteral("Profile label"), QStringLiteral("Nama profil")), this));
    label_->setObjectName(QStringLiteral("profileLabel"));
    label_->setText(profile ? profile->label : QString());
    layout->addWidget(label_);
    labelError_->setObjectName(QStringLiteral("profileLabelError"));
    layout->addWidget(labelError_);
    // textEdited fires for typing but not for setText, so filling in a stored label does not count
    // as an edit.
    connect(label_, &QLineEdit::textEdited, this, [this] { markEdited(); });

    layout->addWidget(
        new QLabel(pickText(parent, QStringLiteral("Gender"), QStringLiteral("Jantina")), this));
    // A new profile starts as male, so the box has a selection from the beginning.
    const ProfileGender gender = profile ? profileGenderFromStored(profile->gender) : ProfileGender::male;
    gender_ = addChoiceBox(QStringLiteral("profileGender"),
                           {{profileGenderLabel(ProfileGender::male, malay), int(ProfileGender::male)},
                            {profileGenderLabel(ProfileGender::female, malay), int(ProfileGender::female)}},
                           int(gender));
    layout->addWidget(gender_);

    const ProfilePosture posture = profilePostureFromStored(profile ? profile->posture : std::nullopt);
    // This box and the shoulder balance box are not added to the form's own layout; postureGroup()
    // places them in whichever card is being built.
    posture_ =
        addChoiceBox(QStringLiteral("profilePosture"),
                     {{profilePostureLabel(ProfilePosture::erect, malay), int(ProfilePosture::erect)},
                      {profilePostureLabel(ProfilePosture::normal, malay), int(ProfilePosture::normal)},
                      {profilePostureLabel(ProfilePosture::stooped, malay), int(ProfilePosture::stooped)}},
                     int(posture));
    const ShoulderBalance balance =
        shoulderBalanceFromStored(profile ? profile->shoulderBalance : std::nullopt);
    balance_ = addChoiceBox(
        QStringLiteral("profileShoulderBalance"),
        {{shoulderBalanceLabel(ShoulderBalance::even, malay), int(ShoulderBalance::even)},
         {shoulderBalanceLabel(ShoulderBalance::leftLower, malay), int(ShoulderBalance::leftLower)},
         {shoulderBalanceLabel(ShoulderBalance::rightLower, malay), int(ShoulderBalance::rightLower)}},
        int(balance));

    // fixedGroups() looks inputs up with at(), which throws for an id that has not been made yet.
    buildBuiltInInputs(profile);
    layout->addWidget(
        boldLabel(pickText(parent, QStringLiteral("Measurements"), QStringLiteral("Ukuran")), this));
    // The block has its own layout, so a later card lands in the same spot between the heading and
    // the notes. It was created without a parent and is owned by the form from here on.
    layout->addLayout(blockLayout_);
    replaceMeasurementsBlock(fixedGroups());

    auto* notesCard = new QFrame(this);
    notesCard->setObjectName(QStringLiteral("card"));
    auto* notesLayout = new QVBoxLayout(notesCard);
    notesLayout->addWidget(
        boldLabel(pickText(parent, QStringLiteral("Notes"), QStringLiteral("Nota")), notesCard));
    notes_->setObjectName(QStringLiteral("profileNotes"));
    notes_->setParent(notesCard);
    notes_->setPlainText(profile && profile->notes ? *profile->notes : QString());
    // Limits the height to about three lines: with a line spacing of 17 pixels the limit is 3 * 17
    // + 16 = 67.
    notes_->setMaximumHeight(int(notes_->fontMetrics().lineSpacing() * 3 + 16));
    notesLayout->addWidget(notes_);
    layout->addWidget(notesCard);
    // textChanged also fires when code sets the text, so it is connected after the stored notes
    // are filled in; otherwise opening a profile would already mark it as edited.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] { markEdited(); });
    // Room under the notes so the floating save button never covers them.
    layout->addSpacing(80);
    orderTabStops();
}

// Makes one input for each entry of the field table, whether or not a layout will show it.
// validate() and companion() rely on that, as they go through all of them.
void MeasurementProfileForm::buildBuiltInInputs(const std::optional<MeasurementProfile>& profile) {
    const AppLocalizations& localizations = appLocalizationsOrEnglish(parentWidget());
    for (const MeasurementProfileField& field : measurementProfileFields()) {
        auto* input =
            new MeasurementInput(field.id, defaultMeasurementFieldLabel(field.id, localizations), true, this);
        // A column that is NULL leaves its input empty, which companion() later writes back as
        // NULL.
        if (profile && (*profile).*field.stored) {
            // The leading :: picks the free function that formats a double; the plain name would
            // find the form's own measurementText, which takes a field id.
            input->setText(::measurementText(*((*profile).*field.stored)));
        }
        connect(input->lineEdit(), &QLineEdit::textEdited, this, [this] { markEdited(); });
        builtIn_.emplace(field.id, input);
    }
}

QComboBox* MeasurementProfileForm::addChoiceBox(const QString& objectName,
                                                const QList<std::pair<QString, int>>& entries, int current) {
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    for (const auto& [text, value] : entries) {
        box->addItem(text, value);
    }
    // Selects by the number kept with the item, not by its position, so entries can be reordered
    // freely. The number must be among the entries, since findData gives -1 otherwise and the box
    // would show no choice.
    box->setCurrentIndex(box->findData(current));
    // activated fires only when the user picks an item, so the selection made in code above leaves
    // the form unedited.
    connect(box, &QComboBox::activated, this, [this] { markEdited(); });
    return box;
}

// A widget deletes its children, so the inputs must belong to the form again before their card
// goes, or the typed text would be lost with it. They are hidden because some may find no place in
// the next card and would otherwise show up loose on the form.
void MeasurementProfileForm::detachInputs() {
    for (auto& [id, input] : builtIn_) {
        input->setParent(this);
        input->hide();
    }
    for (auto& [id, input] : custom_) {
        input->setParent(this);
        input->hide();
    }
    for (QComboBox* box : {posture_, balance_}) {
        box->setParent(this);
        box->hide();
    }
}

// The new card arrives already built, so the inputs have moved into it before the old one is
// deleted here. On the first call groups_ is null and the delete does nothing. The form owns the
// current card through its parent.
void MeasurementProfileForm::replaceMeasurementsBlock(QWidget* groups) {
    delete groups_;
    groups_ = groups;
    blockLayout_->addWidget(groups_);
    // A child added to a window that is already on screen stays hidden until it is shown, as
    // happens when the shop's layout arrives late.
    groups_->show();
}

// Moves the two long-lived boxes into a fresh group. The captions belong to the group and are made
// anew each time, so nothing of them has to be detached. The fixed layout starts this group
// closed, the shop's layout open.
QWidget* MeasurementProfileForm::postureGroup(bool expanded, QWidget* parent) {
    auto* group = new CollapsibleGroup(
        pickText(this, QStringLiteral("Posture & fit"), QStringLiteral("Postur & fit")), expanded, parent);
    group->setObjectName(QStringLiteral("postureGroup"));
    group->addWidget(new QLabel(pickText(this, QStringLiteral("Posture"), QStringLiteral("Postur")), group));
    group->addWidget(posture_);
    group->addWidget(new QLabel(
        pickText(this, QStringLiteral("Shoulder balance"), QStringLiteral("Keseimbangan bahu")), group));
    group->addWidget(balance_);
    return group;
}

QWidget* MeasurementProfileForm::fixedGroups() {
    detachInputs();
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    // The default layout's sections, under the editor's own titles; the first one starts open.
    const QHash<QString, QString> titles{
        {QStringLiteral("body"),
         pickText(this, QStringLiteral("Body measurements"), QStringLiteral("Bahagian Badan"))},
        {QStringLiteral("arms"),
         pickText(this, QStringLiteral("Arm measurements"), QStringLiteral("Bahagian Tangan"))},
        {QStringLiteral("waist_down"),
         pickText(this, QStringLiteral("Waist to hem"), QStringLiteral("Pinggang ke bawah"))},
    };
    const QList<MeasurementFormSection> sections = defaultMeasurementFormCustomization().sections;
    for (const MeasurementFormSection& section : sections) {
        auto* group = new CollapsibleGroup(titles.value(section.id), section.id == sections.front().id, card);
        for (const QString& id : section.fieldIds) {
            // Each id in the default sections must be in the built-in table, since at() throws for
            // an unknown one.
            group->addWidget(builtIn_.at(id));
        }
        layout->addWidget(group);
    }
    layout->addWidget(postureGroup(false, card));
    return card;
}

// Reads layout_ and custom_, so showLayout() must have updated both before calling it. Sections
// and the fields in them appear in the order the layout gives.
QWidget* MeasurementProfileForm::customisedGroups() {
    detachInputs();
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    for (const MeasurementFormSection& section : layout_.sections) {
        QList<MeasurementInput*> visible;
        for (const QString& id : section.fieldIds) {
            if (isDefaultMeasurementFieldId(id)) {
                // A hidden field only loses its place on screen. Its input stays in builtIn_ with
                // its value, so saving under this layout keeps the stored number instead of
                // clearing it.
                if (!layout_.hiddenDefaultFieldIds.contains(id)) {
                    visible << builtIn_.at(id);
                }
            } else if (const auto input = custom_.find(id); input != custom_.end()) {
                // A custom id that a section lists but the layout does not define has no input and
                // is passed over.
                visible << input->second;
            }
        }
        // A section whose fields are all hidden or undefined gets no group, so no empty heading
        // appears.
        if (visible.isEmpty()) {
            continue;
        }
        auto* group = new CollapsibleGroup(section.name, true, card);
        for (MeasurementInput* input : visible) {
            group->addWidget(input);
        }
        layout->addWidget(group);
    }
    layout->addWidget(postureGroup(true, card));
    return card;
}

// Matches the custom inputs to the new layout by id. If a and b are there and the layout defines b
// and c, b moves over with its text, c is made from its stored value, and a is deleted.
void MeasurementProfileForm::showLayout(const MeasurementFormCustomization& layout,
                                        const QMap<QString, QString>& storedCustomValues) {
    detachInputs();
    layout_ = layout;
    std::map<QString, MeasurementInput*> kept;
    for (const MeasurementCustomField& field : layout_.customFields) {
        // The first definition of an id wins. A repeat would find its input already moved out of
        // custom_ and would make a second one that the map refuses, leaving it loose on the form.
        if (kept.contains(field.id)) {
            continue;
        }
        // An input already on the form keeps what has been typed; the stored value is used only
        // for new ones. Erasing the entry leaves in custom_ just the inputs that have no field any
        // more.
        if (const auto existing = custom_.find(field.id); existing != custom_.end()) {
            kept.emplace(field.id, existing->second);
            custom_.erase(existing);
            continue;
        }
        const bool number = field.type == MeasurementCustomFieldType::number;
        auto* input = new MeasurementInput(field.id, field.label, number, this);
        // The unit may have been set before the layout loaded, so a new input takes the remembered
        // one.
        input->setUnitSuffix(unitSuffix_);
        input->setText(storedCustomValues.value(field.id));
        connect(input->lineEdit(), &QLineEdit::textEdited, this, [this] { markEdited(); });
        kept.emplace(field.id, input);
    }
    for (auto& [id, input] : custom_) {
        delete input;
    }
    custom_ = std::move(kept);
    // Comes after custom_ is replaced, because the groups look their inputs up there.
    replaceMeasurementsBlock(customisedGroups());
    orderTabStops();
}

// The inputs outlive the layouts that show them and the shop's own are made later, so the order in
// which they were made is not the screen's: the keyboard follows the screen from top to bottom.
void MeasurementProfileForm::orderTabStops() {
    QWidget::setTabOrder(label_, gender_);
    QWidget* previous = gender_;
    // Both card builders put their groups directly into the card's layout, so its item order is
    // the order on screen. Each group returns the widget that the next group has to follow.
    for (int index = 0; index < groups_->layout()->count(); ++index) {
        if (auto* group = qobject_cast<CollapsibleGroup*>(groups_->layout()->itemAt(index)->widget())) {
            previous = group->placeInTabOrderAfter(previous);
        }
    }
    QWidget::setTabOrder(previous, notes_);
}

QWidget* MeasurementProfileForm::lastTabStop() const {
    return notes_;
}

void MeasurementProfileForm::setUnitSuffix(const QString& suffix) {
    // Kept for custom inputs that a later showLayout() creates.
    unitSuffix_ = suffix;
    for (auto& [id, input] : builtIn_) {
        input->setUnitSuffix(suffix);
    }
    for (auto& [id, input] : custom_) {
        input->setUnitSuffix(suffix);
    }
}

// Goes through every built-in input even after a failure, so all the marks appear at once and
// those of corrected inputs are cleared.
bool MeasurementProfileForm::validate() {
    bool valid = true;
    const bool labelMissing = trimmedLabel().isEmpty();
    labelError_->setText(labelMissing ? pickText(this, QStringLiteral("Please enter a profile label"),
                                                 QStringLiteral("Sila masukkan nama profil"))
                                      : QString());
    labelError_->setVisible(labelMissing);
    valid = !labelMissing;
    // A measurement that is no number is refused rather than dropped, so the saved profile and its
    // printout never disagree.
    const QString notANumber = pickText(this, QStringLiteral("Enter a number, for example 36.5"),
                                        QStringLiteral("Masukkan nombor, contohnya 36.5"));
    for (auto& [id, input] : builtIn_) {
        // Blank is allowed and means no measurement. " 36.5 " passes too, while "36,5" and "36 cm"
        // are marked.
        const bool bad = !input->text().trimmed().isEmpty() && !parseMeasurementText(input->text());
        input->setError(bad ? notANumber : QString());
        valid = valid && !bad;
    }
    return valid;
}

// Text that does not parse would be written as NULL exactly like a blank one, with no sign of the
// loss, which is why validate() has to come first.
MeasurementProfilesCompanion MeasurementProfileForm::companion(std::int64_t customerId) const {
    MeasurementProfilesCompanion row;
    row.customerId = customerId;
    row.label = trimmedLabel();
    row.gender = storedProfileGender(gender());
    for (const MeasurementProfileField& field : measurementProfileFields()) {
        row.*field.written = parseMeasurementText(builtIn_.at(field.id)->text());
    }
    row.posture = std::optional<QString>(storedProfilePosture(posture()));
    row.shoulderBalance = std::optional<QString>(storedShoulderBalance(shoulderBalance()));
    row.notes = nonBlank(notes_->toPlainText());
    return row;
}

// Follows the fields of layout_, so the result is empty until showLayout() has run. Blank fields
// are left out rather than stored as empty text.
QMap<QString, QString> MeasurementProfileForm::customValues() const {
    QMap<QString, QString> values;
    for (const MeasurementCustomField& field : layout_.customFields) {
        const auto input = custom_.find(field.id);
        const QString text = input == custom_.end() ? QString() : input->second->text().trimmed();
        if (!text.isEmpty()) {
            values.insert(field.id, text);
        }
    }
    return values;
}

QString MeasurementProfileForm::trimmedLabel() const {
    return label_->text().trimmed();
}

// Casts back the number that addChoiceBox() stored with the item, so the result does not depend on
// the language of the visible text. The next two getters do the same.
ProfileGender MeasurementProfileForm::gender() const {
    return ProfileGender(gender_->currentData().toInt());
}

ProfilePosture MeasurementProfileForm::posture() const {
    return ProfilePosture(posture_->currentData().toInt());
}

ShoulderBalance MeasurementProfileForm::shoulderBalance() const {
    return ShoulderBalance(balance_->currentData().toInt());
}

QString MeasurementProfileForm::trimmedNotes() const {
    return notes_->toPlainText().trimmed();
}

// Gives the text as typed, without parsing or reformatting it. The id must be a built-in one,
// since at() throws for others.
QString MeasurementProfileForm::measurementText(const QString& fieldId) const {
    return builtIn_.at(fieldId)->text().trimmed();
}
