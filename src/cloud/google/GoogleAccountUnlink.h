#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// The unlink buttons' flow: unlinks the Google account and, when Google could not confirm that it
// revoked the grant, says so (the account is unlinked on this computer all the same).
QCoro::Task<> unlinkGoogleAccount(QWidget* context, ProviderScope& scope);
