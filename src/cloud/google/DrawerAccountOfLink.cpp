/*
 * Picks the drawer header's name and e-mail separately, so one may come from the link and the
 * other from the cache.
 */
#include "cloud/google/DrawerAccountOfLink.h"

#include "cloud/google/CachedGoogleProfile.h"
#include "cloud/google/GoogleAuthState.h"

DrawerAccount drawerAccountOf(const GoogleAuthState& link, const CachedGoogleProfile& cached) {
    const GoogleAccountInfo* account = link.account();
    const QString linkedName = account ? account->displayName.value_or(QString()).trimmed() : QString();
    const QString name = linkedName.isEmpty() ? cached.displayName.value_or(QString()) : linkedName;
    // Unlike the name, a linked account's e-mail is taken even when empty; the cached one needs a
    // missing account.
    const QString email = account ? account->email : cached.email.value_or(QString());
    return {name.trimmed(), email.trimmed()};
}
