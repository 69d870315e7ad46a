#pragma once

#include "ui/navigation/DrawerAccountHost.h"

class GoogleAuthState;
struct CachedGoogleProfile;

// The drawer header's name and e-mail: the linked account's, and the cached profile's where no
// account is linked or the linked one has no display name.
DrawerAccount drawerAccountOf(const GoogleAuthState& link, const CachedGoogleProfile& cached);
