/*
 * Builds the Google Drive card and keeps what it shows in step with the program's state. The
 * constructor makes the widgets, addLinkPart and addBackupPart lay them out from top to bottom,
 * and then the buttons are joined to their tasks and five providers to showState. Control goes
 * round in a circle: a click starts a task, the task works through the controllers, and their
 * change notices lead back to showState, which redraws the card. runBackup is the one flow kept
 * here, because it shares backupRunning_ with showState.
 */
#include "cloud/backup/DriveBackupCard.h"

#include "cloud/backup/BackupController.h"
#include "cloud/backup/BackupLine.h"
#include "cloud/backup/DriveBackupFlows.h"
#include "cloud/backup/ImageSyncController.h"
#include "cloud/backup/LatestBackup.h"
#include "cloud/drive/DriveHealth.h"
#include "cloud/drive/DriveHealthLine.h"
#include "ui/l10n/PlainFailureWords.h"
#include "cloud/google/BrowserSignInNotice.h"
#include "cloud/google/GoogleAccountUnlink.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/LinkFailureWords.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/BusySpinner.h"
#include "ui/widgets/ButtonBusyIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Plain text keeps a failure message that happens to contain markup from being rendered as such,
// and the user can select the line with the mouse to copy it.
QLabel* makeLine(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// An invalid colour clears the label's own style sheet, so the label falls back to the colour it
// inherits.
void setColour(QLabel* label, const QColor& colour) {
    label->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

// An icon and a title in the theme's medium title style.
QHBoxLayout* makeHeading(const QString& icon, const QString& text, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(MaterialIcons::icon(icon, AppTheme::current().primary).pixmap(24, 24));
    row->addWidget(glyph);
    auto* title = new QLabel(text, parent);
    QFont font = title->font();
    // Scaled from the label's own font, so the title follows the base size: 10 points become 11.5.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    row->addWidget(title, 1);
    return row;
}

QPushButton* makeButton(const QString& objectName, const QString& icon, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(MaterialIcons::icon(icon, AppTheme::current().primary), text, parent);
    button->setObjectName(objectName);
    // Without this, Enter pressed inside a dialog could press the button, since a push button
    // there is an auto-default one.
    button->setAutoDefault(false);
    return button;
}

// What the last backup uploaded when some settings could not go with it.
QString settingsLeftOutNote(const QStringList& keys, const QWidget* context) {
    // The keys are appended as they are stored, joined by commas. An empty list would leave the
    // sentence ending at its colon, so showState hides the line in that case.
    return pickText(context,
                    QStringLiteral("The database and settings were backed up, except these settings, which are "
                                   "stored in a form that cannot be read: "),
                    QStringLiteral("Pangkalan data dan tetapan telah dibackup, kecuali tetapan berikut yang "
                                   "disimpan dalam bentuk yang tidak dapat dibaca: ")) +
           keys.join(QStringLiteral(", "));
}

}  // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// runBackup_ must therefore stay declared before runBackupBusy_, which is built on that button.
DriveBackupCard::DriveBackupCard(ProviderScope& scope, QWidget* parent)
    : Card(parent),
      scope_(scope),
      health_(makeLine(QStringLiteral("driveHealthLine"), this)),
      linkError_(makeLine(QStringLiteral("driveLinkError"), this)),
      link_(new FilledButton(pickText(parent, QStringLiteral("Link / Relink Google Drive"),
                                      QStringLiteral("Pautkan Google Drive")),
                             QStringLiteral("link"), this)),
      unlink_(makeButton(QStringLiteral("driveUnlinkButton"), QStringLiteral("link_off"),
                         pickText(parent, QStringLiteral("Unlink"), QStringLiteral("Nyahpaut")), this)),
      checking_(new BusySpinner(16, 2, this)),
      backupLine_(makeLine(QStringLiteral("backupLine"), this)),
      lastError_(makeLine(QStringLiteral("backupError"), this)),
      settingsLeftOut_(makeLine(QStringLiteral("backupSettingsLeftOut"), this)),
      runBackup_(new FilledButton(pickText(parent, QStringLiteral("Run backup now"), QStringLiteral("Backup sekarang")),
                                  QStringLiteral("backup"), this)),
      // The button is disabled while busy: the circle takes the colour of its disabled text.
      runBackupBusy_(new ButtonBusyIcon(runBackup_, 16, 2)),
      restore_(makeButton(QStringLiteral("restoreLatestButton"), QStringLiteral("restore"),
                          pickText(parent, QStringLiteral("Restore latest"), QStringLiteral("Pulih dari Backup")), this)),
      selectFolder_(makeButton(QStringLiteral("selectBackupFolderButton"), QStringLiteral("folder_open"),
                               QStringLiteral("Select backup folder"), this)),
      importLegacy_(makeButton(QStringLiteral("importLegacyBackupsButton"), QStringLiteral("history"),
                               QStringLiteral("Import legacy backups"), this)) {
    QVBoxLayout* layout = column();
    layout->setSpacing(0);
    addLinkPart(layout);
    layout->addSpacing(8);
    layout->addWidget(makeDivider(this));
    layout->addSpacing(8);
    addBackupPart(layout);

    // With the card as the context object, Qt drops these connections when the card is destroyed,
    // so no click handler runs on a dead card. A started task can outlive the card, though, which
    // is why the flows guard their own use of it.
    connect(link_, &QPushButton::clicked, this, [this] { startTask(scope_.read(googleAuthProvider).link()); });
    connect(unlink_, &QPushButton::clicked, this, [this] { startTask(unlinkGoogleAccount(this, scope_)); });
    connect(runBackup_, &QPushButton::clicked, this, [this] { startTask(runBackup()); });
    connect(restore_, &QPushButton::clicked, this, [this] { startTask(restoreLatestBackup(this, scope_)); });
    connect(selectFolder_, &QPushButton::clicked, this, [this] { startTask(chooseBackupFolder(this, scope_)); });
    connect(importLegacy_, &QPushButton::clicked, this, [this] { startTask(importLegacyBackups(this, scope_)); });

    // One generic lambda serves the five providers and ignores which of them spoke, because
    // showState reads every state afresh. The std::function types below fix the argument type for
    // each provider.
    const auto refresh = [this](auto&) { showState(); };
    scope.listen(googleAuthProvider, this, std::function<void(GoogleAuthController&)>(refresh));
    scope.listen(driveHealthProvider, this, std::function<void(DriveHealthNotifier&)>(refresh));
    scope.listen(backupControllerProvider, this, std::function<void(BackupController&)>(refresh));
    scope.listen(latestBackupProvider, this, std::function<void(LatestBackupNotifier&)>(refresh));
    scope.listen(imageSyncControllerProvider, this, std::function<void(ImageSyncController&)>(refresh));
}

// Fills the upper half. The error line sits directly under the health line and is hidden by
// showState while the link has not failed.
void DriveBackupCard::addLinkPart(QVBoxLayout* layout) {
    layout->addLayout(makeHeading(QStringLiteral("cloud"), QStringLiteral("Google Drive"), this));
    layout->addSpacing(8);
    layout->addWidget(health_);
    // The account card says the same in its status line; here it is the only word of a failed link.
    linkError_->setContentsMargins(0, 4, 0, 0);
    linkError_->setProperty("role", QStringLiteral("error"));
    layout->addWidget(linkError_);
    layout->addWidget(new BrowserSignInNotice(this));
    layout->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    link_->setObjectName(QStringLiteral("driveLinkButton"));
    // Both buttons have stretch 1 and share the row equally. When showState hides the unlink
    // button, the layout gives its space to this one.
    buttons->addWidget(link_, 1);
    buttons->addWidget(unlink_, 1);
    layout->addLayout(buttons);
}

// Fills the lower half. The error lines carry their upper gap as a contents margin, not as layout
// spacing, since spacing would remain when a line is hidden.
void DriveBackupCard::addBackupPart(QVBoxLayout* layout) {
    layout->addLayout(makeHeading(QStringLiteral("backup"), pickText(this, QStringLiteral("Backups"), QStringLiteral("Backup")), this));
    layout->addSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    // While this spinner is hidden it takes no room, so the backup line beside it starts at the
    // left edge.
    line->addWidget(checking_);
    line->addWidget(backupLine_, 1);
    layout->addLayout(line);
    layout->addSpacing(4);
    QLabel* note = makeLine(QStringLiteral("backupImagesNote"), this);
    note->setText(pickText(this, QStringLiteral("Backups also include any images that have not yet been uploaded."),
                           QStringLiteral("Backup juga merangkumi imej yang belum dimuat naik.")));
    // This colour and the two below are set once here, unlike the health line's, which showState
    // sets again on each change.
    setColour(note, AppTheme::current().onSurfaceVariant);
    layout->addWidget(note);
    // The 4 pixels above the error line go with it.
    lastError_->setContentsMargins(0, 4, 0, 0);
    setColour(lastError_, AppTheme::current().error);
    layout->addWidget(lastError_);
    settingsLeftOut_->setContentsMargins(0, 4, 0, 0);
    setColour(settingsLeftOut_, AppTheme::current().error);
    layout->addWidget(settingsLeftOut_);
    layout->addSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    runBackup_->setObjectName(QStringLiteral("runBackupButton"));
    row->addWidget(runBackup_, 1);
    row->addWidget(restore_, 1);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addWidget(selectFolder_);
    layout->addSpacing(8);
    layout->addWidget(importLegacy_);
}

// Runs as a coroutine that may still be waiting when the card is destroyed. The flag is set and
// shown before the first wait, so a second press finds the button disabled; after the wait the
// card is reached through the guarded pointer alone.
QCoro::Task<> DriveBackupCard::runBackup() {
    const QPointer<DriveBackupCard> shown(this);
    backupRunning_ = true;
    showState();
    // Also when asking for the Drive access fails.
    const auto finished = qScopeGuard([shown] {
        // The pointer is null once the card is gone, and writing the flag through `this` would
        // then touch freed memory. The guard runs when the coroutine ends, by return or by
        // exception, so the button can't stay busy after a failure.
        if (shown) {
            shown->backupRunning_ = false;
            shown->showState();
        }
    });
    co_await scope_.read(backupControllerProvider).runBackup();
}

// Redraws the whole card from the current states and keeps nothing from the call before, so it may
// run at any time and any number of times. It has no wait inside, so the state references it takes
// are used up in one pass.
void DriveBackupCard::showState() {
    const bool malay = isMalay(this);
    const DriveHealthLine health = driveHealthLine(scope_.read(driveHealthProvider).state(), malay);
    health_->setText(health.text);
    setColour(health_, health.colour);
    const GoogleAuthState& link = scope_.read(googleAuthProvider).state();
    unlink_->setVisible(link.isLinked());
    const bool linkFailed = link.kind() == GoogleAuthState::Kind::error;
    // The text is emptied as well as hidden when the link has not failed, so no old failure stays
    // in the label.
    linkError_->setText(linkFailed ? pickText(this, QStringLiteral("Error: "), QStringLiteral("Ralat: ")) +
                                         linkFailureWords(link, malay)
                                   : QString());
    linkError_->setVisible(linkFailed);

    const BackupStatus& status = scope_.read(backupControllerProvider).state();
    const BackupLine line = backupLine(status, malay);
    backupLine_->setText(line.text);
    checking_->setVisible(line.checking);
    lastError_->setText(
        status.lastError ? plainFailureWords(*status.lastError, QStringLiteral("Google Drive"), malay) : QString());
    lastError_->setVisible(status.lastError.has_value());
    // Set even for an empty list; the next line then hides the unfinished sentence.
    settingsLeftOut_->setText(settingsLeftOutNote(status.settingsLeftOut, this));
    settingsLeftOut_->setVisible(!status.settingsLeftOut.isEmpty());

    // busy() covers a restore too, while backingUp also covers the time between the press and the
    // controller's own flag. In that time backupRunning_ is true and busy() may still be false:
    // the circle turns and the run button is off, though `working` is false.
    const bool working = status.busy();
    const bool backingUp = backupRunning_ || status.backupInProgress;
    // Reached on each refresh, so start() can come while the circle already turns and stop() while
    // it stands still. The status flag is also set for a refresh, an import or a delete-all, and
    // the circle turns for those too.
    if (backingUp) {
        runBackupBusy_->start();
    } else {
        runBackupBusy_->stop();
    }
    // Three things hold this button back: a running operation, a press still waiting for Drive
    // access, and an image upload. The upload's end reaches this line through the image sync
    // listener.
    runBackup_->setEnabled(!working && !backingUp && !scope_.read(imageSyncControllerProvider).state().isSyncing);
    // Needs a known newest backup as well as an idle controller; the latest backup provider is
    // listened to so that the button wakes when one is found.
    restore_->setEnabled(scope_.read(latestBackupProvider).state().has_value() && !working);
    selectFolder_->setEnabled(!working);
    importLegacy_->setEnabled(!working);
}
