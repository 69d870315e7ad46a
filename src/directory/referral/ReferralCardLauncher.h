#pragma once

class ProviderScope;
class QWidget;

// The referral section other screens host (the account screen), without knowing its insides.
QWidget* makeReferralCard(ProviderScope& scope, QWidget* parent);
