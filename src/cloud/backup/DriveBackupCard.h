#pragma once

#include "ui/theme/Card.h"

#include <QCoroTask>

class BusySpinner;
class ButtonBusyIcon;
class ProviderScope;
class QLabel;
class QPushButton;

// The settings screen's card for Google Drive: the link, the Drive health, the newest backup, and
// the buttons that back up, restore, choose the Drive folder and import older backups. It keeps no
// state but whether the backup it started is still running; it shows the link state, the Drive
// health, the backup status, the newest backup and the image upload as they change.
class DriveBackupCard : public Card {
    Q_OBJECT
public:
    DriveBackupCard(ProviderScope& scope, QWidget* parent);

private:
    void addLinkPart(QVBoxLayout* layout);
    void addBackupPart(QVBoxLayout* layout);
    // Busy from the press on: the backup first waits for the Drive access.
    QCoro::Task<> runBackup();
    void showState();

    ProviderScope& scope_;
    QLabel* health_;
    QLabel* linkError_;
    QPushButton* link_;
    QPushButton* unlink_;
    BusySpinner* checking_;
    QLabel* backupLine_;
    QLabel* lastError_;
    QLabel* settingsLeftOut_;
    QPushButton* runBackup_;
    ButtonBusyIcon* runBackupBusy_;
    bool backupRunning_ = false;
    QPushButton* restore_;
    QPushButton* selectFolder_;
    QPushButton* importLegacy_;
};
