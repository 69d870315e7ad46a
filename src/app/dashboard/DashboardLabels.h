#pragma once

#include <QString>

#include <vector>

class QLabel;
class QWidget;

// The few text styles of the dashboard's cards.
QLabel* makeCardTitle(const QString& text, QWidget* parent);
QLabel* makeBoldLabel(const QString& text, QWidget* parent);
QLabel* makeWrappedLabel(const QString& text, QWidget* parent);
// The dashboard's divider: a thin line in a lighter shade of the outline colour.
QWidget* dashboardDivider(QWidget* parent);

struct GarmentSummary;

// "Kurung: RM 150.00 (2)"
QString productLine(const GarmentSummary& product);
// The first `limit` products, one line each.
QString productLines(const std::vector<GarmentSummary>& products, std::size_t limit);

// A chevron pointing to where the row or card leads: right, or left in a right-to-left layout; in the
// parent's text colour.
QLabel* makeChevron(QWidget* parent);
