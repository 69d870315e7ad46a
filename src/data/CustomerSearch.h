#pragma once

#include "data/tables/CustomersTable.h"

#include <QString>

#include <vector>

// The customer search rule of the customer list and of the order editor's customer picker.

// True when the name, e-mail or address contains the lower-cased query, or, when the query has digits,
// the phone as stored or with its non-digits removed contains them. Notes are never searched.
bool customerMatchesQuery(const Customer& customer, const QString& lowerQuery, const QString& queryDigits);

// The customers that match the trimmed search text, in their given order; all of them when it is empty.
std::vector<Customer> filterCustomers(const std::vector<Customer>& customers, const QString& trimmedQuery);

// The text with every character other than 0 to 9 removed.
QString digitsOnly(const QString& text);
