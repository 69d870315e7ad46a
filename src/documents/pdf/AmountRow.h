#pragma once

#include "documents/pdf/PdfTable.h"

#include <QString>

// A row of a two-column document table: the label, then the amount with two decimals.
PdfTable::Row amountRow(const QString& label, double amount, bool bold = false);
