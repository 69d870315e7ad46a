/*
 * Edits a working copy of the form layout through section cards and dialogs. Each edit yields a
 * complete new layout, which setLayoutCopy stores in layout_ before showSections rebuilds all
 * cards from it. Which sections are open is kept apart in expanded_, by section id, so it survives
 * these rebuilds, moves and renames. Dialogs and saving run as coroutines started with startTask;
 * after a dialog they first check that the screen still exists. The store is read once in load and
 * written only in save.
 */
#include "customers/measurements/MeasurementFormCustomizationScreen.h"

#include "customers/measurements/AddCustomFieldDialog.h"
#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementFormCustomizationStore.h"
#include "customers/measurements/MeasurementFormEdits.h"
#include "customers/measurements/MeasurementSectionCard.h"
#include "customers/measurements/SectionNameDialog.h"
#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/SaveButton.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// Puts the loading page in body_ at index 0 and the content at index 1; load relies on that order
// when it switches pages. layout_ holds the default layout until load replaces it.
MeasurementFormCustomizationScreen::MeasurementFormCustomizationScreen(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope), layout_(defaultMeasurementFormCustomization()) {
    setObjectName(QStringLiteral("measurementFormCustomizationScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(QStringLiteral("Customize Measurement Form"));
    layout->addWidget(scaffold);

    body_ = new QStackedWidget(scaffold);
    auto* loading = new QProgressBar(body_);
    loading->setObjectName(QStringLiteral("layoutLoading"));
    loading->setRange(0, 0);
    auto* loadingPage = new QWidget(body_);
    auto* loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->addStretch();
    loadingLayout->addWidget(loading, 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    body_->addWidget(loadingPage);

    auto* content = new QWidget(body_);
    auto* contentLayout = new QVBoxLayout(content);
    auto* actions = new QFrame(content);
    actions->setObjectName(QStringLiteral("card"));
    auto* actionsLayout = new QHBoxLayout(actions);
    const QColor iconColour = AppTheme::current().onSurface;
    auto* addSectionButton = new QPushButton(MaterialIcons::icon(QStringLiteral("add"), iconColour),
                                             QStringLiteral("Add section"), actions);
    addSectionButton->setObjectName(QStringLiteral("addSection"));
    auto* addFieldButton = new QPushButton(MaterialIcons::icon(QStringLiteral("add"), iconColour),
                                           QStringLiteral("Add field"), actions);
    addFieldButton->setObjectName(QStringLiteral("addField"));
    actionsLayout->addWidget(addSectionButton, 1);
    actionsLayout->addWidget(addFieldButton, 1);
    connect(addSectionButton, &QPushButton::clicked, this, [this] { startTask(addSectionByDialog()); });
    connect(addFieldButton, &QPushButton::clicked, this, [this] { startTask(addFieldByDialog()); });
    contentLayout->addWidget(actions);

    scroll_ = new QScrollArea(content);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll_);
    auto* listLayout = new QVBoxLayout(list);
    sections_ = new QVBoxLayout;
    sections_->setSpacing(12);
    listLayout->addLayout(sections_);
    listLayout->addStretch();
    scroll_->setWidget(list);
    contentLayout->addWidget(scroll_, 1);
    body_->addWidget(content);

    save_ = new SaveButton(this);
    save_->setObjectName(QStringLiteral("saveLayout"));
    connect(save_, &QPushButton::clicked, this, [this] { startTask(save()); });
    scaffold->setBody(withSaveBar(body_, save_, scaffold));
    // Has to come after save_ is created, because setSaving uses the button.
    setSaving(false);
    // Runs load from the event loop, after the constructor has returned. With this as context, the
    // call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] { load(); });
}

void MeasurementFormCustomizationScreen::load() {
    layout_ = scope_.read(measurementFormCustomizationStoreProvider).load();
    // Every section starts open. The set has to be filled before showSections, which reads it for
    // each card.
    expanded_.clear();
    for (const MeasurementFormSection& section : layout_.sections) {
        expanded_.insert(section.id);
    }
    showSections();
    body_->setCurrentIndex(1);
}

// Every edit after loading comes through here, from the cards' layoutEdited as well as from the
// dialogs, so layout_ and the visible cards stay in step.
void MeasurementFormCustomizationScreen::setLayoutCopy(const MeasurementFormCustomization& layout) {
    layout_ = layout;
    showSections();
}

void MeasurementFormCustomizationScreen::showSections() {
    // The new cards take the place of the old ones: the page stays where the user scrolled it.
    const int scrolledTo = scroll_->verticalScrollBar()->value();
    // Cards are replaced after their own signal handlers have returned.
    while (QLayoutItem* item = sections_->takeAt(0)) {
        // Deletion waits for the event loop, so the old card is hidden now to keep it from showing
        // beside its replacement. The layout item does not own the widget and is deleted
        // separately.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (int i = 0; i < int(layout_.sections.size()); ++i) {
        auto* card = new MeasurementSectionCard(layout_, i, expanded_.contains(layout_.sections[i].id),
                                                sections_->parentWidget());
        connect(card, &MeasurementSectionCard::layoutEdited, this,
                &MeasurementFormCustomizationScreen::setLayoutCopy);
        connect(card, &MeasurementSectionCard::renameRequested, this,
                [this](const QString& id) { startTask(renameSectionByDialog(id)); });
        // Only records the state for the next rebuild; the card has already opened or closed
        // itself, so nothing is redrawn.
        connect(card, &MeasurementSectionCard::expandedChanged, this, [this](const QString& id, bool open) {
            if (open) {
                expanded_.insert(id);
            } else {
                expanded_.remove(id);
            }
        });
        sections_->addWidget(card);
        // Qt keeps a child hidden when it is created after its parent was shown, hence the
        // explicit call.
        card->show();
    }
    // Lays the new cards out at once rather than on a later event, before the scroll position is
    // put back: the scroll bar clamps a value to the range it has at that moment.
    scroll_->widget()->layout()->activate();
    scroll_->verticalScrollBar()->setValue(scrolledTo);
}

QCoro::Task<> MeasurementFormCustomizationScreen::addSectionByDialog() {
    // The screen may be destroyed while the dialog is open. The QPointer then becomes null, and no
    // member may be touched after the co_await until it has been checked.
    QPointer<MeasurementFormCustomizationScreen> self(this);
    const std::optional<QString> name = co_await SectionNameDialog::ask(
        this, QStringLiteral("Create section"), QString(), QStringLiteral("Create"));
    if (!self || !name) {
        co_return;
    }
    const MeasurementFormCustomization edited = addSection(layout_, *name);
    // addSection returns the layout unchanged for a blank name, so only a grown list means that
    // the last section is new. It is marked open before setLayoutCopy, which builds its card from
    // expanded_.
    if (edited.sections.size() > layout_.sections.size()) {
        expanded_.insert(edited.sections.back().id);
    }
    setLayoutCopy(edited);
}

QCoro::Task<> MeasurementFormCustomizationScreen::addFieldByDialog() {
    QPointer<MeasurementFormCustomizationScreen> self(this);
    const std::optional<CustomFieldRequest> field =
        co_await AddCustomFieldDialog::ask(this, layout_.sections);
    if (!self || !field) {
        co_return;
    }
    // layout_ is read after the dialog has closed, so the field is added to the layout as it
    // stands then, not as it was when the dialog opened.
    setLayoutCopy(addCustomField(layout_, field->trimmedLabel, field->sectionId, field->type));
}

// The id is taken by value: the coroutine outlives the signal call that started it, and a
// reference could dangle once the dialog is awaited.
QCoro::Task<> MeasurementFormCustomizationScreen::renameSectionByDialog(QString sectionId) {
    QPointer<MeasurementFormCustomizationScreen> self(this);
    QString current;
    for (const MeasurementFormSection& section : layout_.sections) {
        if (section.id == sectionId) {
            current = section.name;
            break;
        }
    }
    const std::optional<QString> name = co_await SectionNameDialog::ask(
        this, QStringLiteral("Rename section"), current, QStringLiteral("Save"));
    if (!self || !name) {
        co_return;
    }
    setLayoutCopy(renameSection(layout_, sectionId, *name));
}

QCoro::Task<> MeasurementFormCustomizationScreen::save() {
    // A second click while a save is under way or the screen is closing does nothing, because
    // saving_ stays true after a successful write.
    if (saving_) {
        co_return;
    }
    setSaving(true);
    try {
        scope_.read(measurementFormCustomizationStoreProvider).save(layout_);
    } catch (...) {
        // A failed write makes the button usable again and keeps the edits in layout_, so the user
        // can retry; the exception goes on to whoever runs the task.
        setSaving(false);
        throw;
    }
    if (Router* router = Router::of(this)) {
        router->pop(true);
    }
}

void MeasurementFormCustomizationScreen::setSaving(bool saving) {
    saving_ = saving;
    save_->setSaving(saving);
}
