/*
 * Builds the card's heading, warning text and two delete buttons, all tinted from the theme's
 * error colour. A click only starts a coroutine through startTask; that coroutine asks for
 * confirmation, does the work and reports the outcome, so the card keeps no progress of its own.
 * The Drive button also follows the backup controller, which alone decides whether it can be
 * pressed. Texts and colours are picked once, during construction, so another language or theme
 * needs a new card.
 */
#include "app/settings/DangerZoneCard.h"

#include "app/settings/DriveBackupsDeletion.h"
#include "app/settings/LocalDataWipe.h"
#include "cloud/backup/BackupController.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/CardHeading.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Works on its own copy of the colour and writes it as #AARRGGBB, a form Qt style sheets read with
// the alpha first. An alpha of 0.06 becomes 15 of 255, so the text starts with "#0f", followed by
// the colour's own six digits.
QString rgba(QColor colour, double alpha) {
    colour.setAlphaF(alpha);
    return colour.name(QColor::HexArgb);
}

}  // namespace

DangerZoneCard::DangerZoneCard(ProviderScope& scope, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("dangerZoneCard"));
    const QColor error = AppTheme::current().error;
    // The frame rule names the object because QLabel is a QFrame too: without the name, each label
    // on the card would get its own border and background. %2 is used twice, giving the card and
    // its buttons the same outline.
    setStyleSheet(
        QStringLiteral("QFrame#dangerZoneCard { background: %1; border: 1px solid %2; border-radius: 12px; }"
                       "QPushButton { color: %3; background: %4; border: 1px solid %2;"
                       " text-align: left; padding: 10px 14px; }"
                       "QPushButton:hover { background: %5; }"
                       "QPushButton:disabled { color: %6; border-color: %7; background: transparent; }")
            .arg(rgba(error, 0.06), rgba(error, 0.35), error.name(), rgba(error, 0.08), rgba(error, 0.16),
                 rgba(AppTheme::current().onSurface, 0.38), rgba(AppTheme::current().onSurface, 0.12)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(new CardHeading(
        QStringLiteral("warning"),
        pickText(parent, QStringLiteral("Danger zone"), QStringLiteral("Zon bahaya")), error, this));

    auto* text = new QLabel(
        pickText(
            parent,
            QStringLiteral("These actions are permanent. Use them only if you understand that deleted data "
                           "cannot be recovered."),
            QStringLiteral(
                "Tindakan ini adalah kekal. Gunakan hanya jika anda faham bahawa data yang dipadam "
                "tidak boleh dipulihkan.")),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* deleteLocal = new QPushButton(MaterialIcons::icon(QStringLiteral("delete_forever"), error),
                                        pickText(parent, QStringLiteral("Delete all local app data"),
                                                 QStringLiteral("Padam semua data app di peranti ini")),
                                        this);
    deleteLocal->setObjectName(QStringLiteral("deleteAllLocalData"));
    // The scope is captured by reference, so it must outlive the card. The connection ends with
    // the card, its receiver.
    connect(deleteLocal, &QPushButton::clicked, this,
            [this, &scope] { startTask(deleteAllLocalData(this, scope)); });
    layout->addWidget(deleteLocal);

    auto* deleteBackups = new QPushButton(MaterialIcons::icon(QStringLiteral("cloud_off"), error),
                                          pickText(parent, QStringLiteral("Delete all Google Drive backups"),
                                                   QStringLiteral("Padam semua backup di Google Drive")),
                                          this);
    deleteBackups->setObjectName(QStringLiteral("deleteAllDriveBackups"));
    connect(deleteBackups, &QPushButton::clicked, this,
            [this, &scope] { startTask(deleteAllDriveBackups(this, scope)); });
    layout->addWidget(deleteBackups);
    scope.listen(backupControllerProvider, this,
                 std::function<void(BackupController&)>([deleteBackups](BackupController& backups) {
                     // This only keeps the button from being pressed during other backup work.
                     // Such work can still begin while the confirmation is open, so
                     // deleteAllDriveBackups also handles a busy answer from the controller.
                     deleteBackups->setEnabled(!backups.state().busy());
                 }));
}
