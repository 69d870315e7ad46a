#pragma once

#include "cloud/drive/DriveHealthStatus.h"
#include "platform/core/AsyncValue.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>

class DriveStorageService;
class GoogleAuthController;
class GoogleAuthState;
class ProviderScope;

// With the link state linked: whether the account's headers are at hand and the program's Drive
// folders resolve. Failures are folded into the answer, never raised.
QCoro::Task<DriveHealthStatus> checkDriveHealth(DriveStorageService& storage);

// The Drive health line's value: loading while a check runs, then its answer. Every change of the
// link state starts a new check; the answer of an older one is dropped.
class DriveHealthNotifier : public StateNotifier<AsyncValue<DriveHealthStatus>> {
public:
    DriveHealthNotifier(GoogleAuthController& auth, ProviderScope& scope);

private:
    void recheck();
    QCoro::Task<> check(GoogleAuthState link, int generation);

    GoogleAuthController& auth_;
    ProviderScope& scope_;
    int generation_ = 0;
};

extern const Provider<DriveHealthNotifier> driveHealthProvider;
