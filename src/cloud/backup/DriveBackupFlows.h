#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// The flows the Drive backup card starts. Each checks after every wait that the card is still shown
// before it touches the card or the scope again.

// Asks first; on yes restores the newest backup and, once the local database was replaced, starts
// the whole program over (a message of a later step is shown after the restart).
QCoro::Task<> restoreLatestBackup(QWidget* card, ProviderScope& scope);
// Lets the user choose the Drive folder of the backups, then lists the backups there.
QCoro::Task<> chooseBackupFolder(QWidget* card, ProviderScope& scope);
// Copies older backup files into the backups folder and tells the counts.
QCoro::Task<> importLegacyBackups(QWidget* card, ProviderScope& scope);
