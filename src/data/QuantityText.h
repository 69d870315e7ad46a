#pragma once

#include <QString>

// A quantity as printed on documents and order rows: whole numbers without decimals, others with at
// most three decimals and no trailing zeros. Quantities of 0 or less print as 1.
QString formatQuantity(double quantity);
