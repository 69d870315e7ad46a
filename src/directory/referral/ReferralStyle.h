#pragma once

#include <QColor>
#include <QFont>

class QLabel;

// The text styles and fixed colours of the referral card and the payout form.
namespace referralStyle {

// The share link: a green dark enough to read on a light card and light enough on a dark one.
QColor linkGreen();

QFont title(const QFont& base);
QFont smallTitle(const QFont& base);
QFont small(const QFont& base);
QFont weighted(const QFont& base, QFont::Weight weight);
void colour(QLabel* label, const QColor& colour);

}  // namespace referralStyle
