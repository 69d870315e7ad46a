#pragma once

#include "data/AppDatabase.h"
#include "data/tables/MeasurementProfilesTable.h"

#include <cstdint>
#include <vector>

// Reads, watches and writes measurement profiles. Deleting a profile leaves the rows that name it.
class MeasurementProfilesRepository {
public:
    explicit MeasurementProfilesRepository(AppDatabase& db) : db_(db) {}

    LiveQuery<MeasurementProfile>* watchProfilesOfCustomer(QObject* owner, std::int64_t customerId);
    std::vector<MeasurementProfile> getProfilesOfCustomer(std::int64_t customerId);
    std::int64_t insertProfile(const MeasurementProfilesCompanion& profile);
    std::int64_t updateProfile(std::int64_t id, const MeasurementProfilesCompanion& profile);
    std::int64_t deleteProfile(std::int64_t id);

private:
    AppDatabase& db_;
};
