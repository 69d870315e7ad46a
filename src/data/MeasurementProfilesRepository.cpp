/*
 * Serves a customer's profiles as a live query or a one-time read, and passes single-row writes to
 * the shared database.
 */
#include "data/MeasurementProfilesRepository.h"

namespace {

// Shared by both reads so that they select the same rows. It has no ORDER BY, so callers cannot
// rely on an order.
const QString profilesOfCustomer = QStringLiteral("SELECT * FROM measurement_profiles WHERE customer_id = ?;");

}  // namespace

LiveQuery<MeasurementProfile>* MeasurementProfilesRepository::watchProfilesOfCustomer(QObject* owner,
                                                                                     std::int64_t customerId) {
    return db_.watch<MeasurementProfile>(owner, {"measurement_profiles"}, profilesOfCustomer, {customerId});
}

std::vector<MeasurementProfile> MeasurementProfilesRepository::getProfilesOfCustomer(std::int64_t customerId) {
    return db_.select<MeasurementProfile>(profilesOfCustomer, {customerId});
}

std::int64_t MeasurementProfilesRepository::insertProfile(const MeasurementProfilesCompanion& profile) {
    return db_.insert(profile);
}

std::int64_t MeasurementProfilesRepository::updateProfile(std::int64_t id,
                                                          const MeasurementProfilesCompanion& profile) {
    return db_.update(id, profile);
}

// Removes just this row, in one statement, so no transaction is opened here.
std::int64_t MeasurementProfilesRepository::deleteProfile(std::int64_t id) {
    return db_.deleteRow(QStringLiteral("measurement_profiles"), id);
}
