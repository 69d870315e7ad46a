/*
 * Builds the card behind a plain QWidget pointer, owned by the parent.
 */
#include "directory/referral/ReferralCardLauncher.h"

#include "directory/referral/ReferralCard.h"

QWidget* makeReferralCard(ProviderScope& scope, QWidget* parent) { return new ReferralCard(scope, parent); }
