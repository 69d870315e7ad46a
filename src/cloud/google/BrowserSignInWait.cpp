/*
 * Follows the receiver of the current sign-in through a QPointer and announces each arrival and
 * end with changed(); both finished and destroyed lead to release().
 */
#include "cloud/google/BrowserSignInWait.h"

#include "cloud/google/LoopbackRedirectReceiver.h"

void BrowserSignInWait::cancel() {
    if (receiver_) {
        receiver_->cancel();
    }
}

void BrowserSignInWait::replace(LoopbackRedirectReceiver& receiver) {
    if (receiver_) {
        receiver_->supersede();
    }
    receiver_ = &receiver;
    connect(&receiver, &LoopbackRedirectReceiver::finished, this, [this, &receiver] { release(&receiver); });
    connect(&receiver, &QObject::destroyed, this, &BrowserSignInWait::release);
    emit changed();
}

// When destroyed arrives, the QPointer has already turned null, so a null receiver_ counts as
// ended too. One receiver can thus cause changed() twice, on finishing and on destruction.
void BrowserSignInWait::release(const QObject* receiver) {
    // A receiver ended earlier no longer speaks for the wait.
    if (receiver != receiver_.data() && !receiver_.isNull()) {
        return;
    }
    receiver_.clear();
    emit changed();
}
