/*
 * Filters customers in memory with plain substring tests. The query is lower-cased and reduced to
 * its digits once, then both forms are tried on the customers.
 */
#include "data/CustomerSearch.h"

QString digitsOnly(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
        }
    }
    return digits;
}

bool customerMatchesQuery(const Customer& customer, const QString& lowerQuery, const QString& queryDigits) {
    if (customer.fullName.toLower().contains(lowerQuery)) {
        return true;
    }
    // Every string contains the empty one, so without this guard a query with no digits would
    // match everyone. A stored "555-0100" does not contain "5550100", but its digits do.
    if (!queryDigits.isEmpty() &&
        (customer.phone.contains(queryDigits) || digitsOnly(customer.phone).contains(queryDigits))) {
        return true;
    }
    return customer.email.value_or(QString()).toLower().contains(lowerQuery) ||
           customer.address.value_or(QString()).toLower().contains(lowerQuery);
}

std::vector<Customer> filterCustomers(const std::vector<Customer>& customers, const QString& trimmedQuery) {
    if (trimmedQuery.isEmpty()) {
        return customers;
    }
    const QString lowerQuery = trimmedQuery.toLower();
    const QString queryDigits = digitsOnly(trimmedQuery);
    std::vector<Customer> matches;
    for (const Customer& customer : customers) {
        if (customerMatchesQuery(customer, lowerQuery, queryDigits)) {
            matches.push_back(customer);
        }
    }
    return matches;
}
