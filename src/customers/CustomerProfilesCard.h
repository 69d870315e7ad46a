#pragma once

#include "data/tables/MeasurementProfilesTable.h"
#include "data/sql/SharedRows.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class Card;
class ProviderScope;
class QLabel;
class QVBoxLayout;

// The customer's measurement profiles, following the profiles table on its own: label, gender and a
// delete button per profile, or a short hint when there are none. A profile opens in the profile editor.
class CustomerProfilesCard : public QWidget {
    Q_OBJECT
public:
    // The name is handed on to the profile editor.
    CustomerProfilesCard(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                         QWidget* parent);

private:
    // A failed read shows no tiles and says so, instead of the hint.
    void showProfiles(const SharedRows<MeasurementProfile>& profiles, bool failed = false);
    QWidget* profileTile(const MeasurementProfile& profile, QWidget* parent);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::optional<QString> customerName_;
    QLabel* emptyText_;
    QLabel* readFailure_;
    Card* card_;
    QVBoxLayout* tiles_;
};
