#include "cloud/DesktopGoogleSignIn.h"

#include "platform/core/PreferenceStore.h"

void registerDesktopGoogleSignIn() {
    // The desktop sign-in itself is installed here once accounts can be linked.
    preferenceStore();
}
