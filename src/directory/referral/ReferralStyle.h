#pragma once

#include <QColor>
#include <QFont>

class QLabel;

// The text styles and fixed colours of the referral card and the payout form.
namespace referralStyle {

// Failures and the suspended status.
inline const QColor alertRed{255, 82, 82};
// The share link.
inline const QColor linkGreen{71, 139, 104};

QFont title(const QFont& base);
QFont smallTitle(const QFont& base);
QFont small(const QFont& base);
QFont weighted(const QFont& base, QFont::Weight weight);
void colour(QLabel* label, const QColor& colour);

}  // namespace referralStyle
