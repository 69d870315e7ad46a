#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// The danger zone's "Delete all Google Drive backups": asks first, then deletes every file of the
// backups folder on Drive and says so, unless the Drive backup card shows why it could not or
// another backup operation was running.
QCoro::Task<> deleteAllDriveBackups(QWidget* context, ProviderScope& scope);
