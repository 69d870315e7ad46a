/*
 * Creates the directory's two cards and returns them as plain QWidget pointers, handing each the
 * parent it was given.
 */
#include "directory/AccountCardsLauncher.h"

#include "directory/DirectoryEntryCard.h"
#include "directory/referral/ReferralCard.h"

QWidget* makeDirectoryEntryCard(QWidget* parent) { return new DirectoryEntryCard(parent); }

QWidget* makeReferralCard(ProviderScope& scope, QWidget* parent) { return new ReferralCard(scope, parent); }
