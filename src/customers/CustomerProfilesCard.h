#pragma once

#include "data/tables/MeasurementProfilesTable.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class ProviderScope;
class QLabel;
class QVBoxLayout;

// The customer's measurement profiles, following the profiles table on its own: label, gender and a
// delete button per profile, or a short hint when there are none.
class CustomerProfilesCard : public QWidget {
    Q_OBJECT
public:
    CustomerProfilesCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent);

private:
    void showProfiles(const std::vector<MeasurementProfile>& profiles);
    QWidget* profileTile(const MeasurementProfile& profile, QWidget* parent);

    ProviderScope& scope_;
    QLabel* emptyText_;
    QWidget* card_;
    QVBoxLayout* tiles_;
};
