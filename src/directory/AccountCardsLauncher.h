#pragma once

class ProviderScope;
class QWidget;

// The directory's cards that the account screen hosts, without it knowing their insides.
QWidget* makeDirectoryEntryCard(QWidget* parent);
QWidget* makeReferralCard(ProviderScope& scope, QWidget* parent);
