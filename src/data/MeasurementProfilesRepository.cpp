#include "data/MeasurementProfilesRepository.h"

namespace {

const QString profilesOfCustomer = QStringLiteral("SELECT * FROM measurement_profiles WHERE customer_id = ?;");

}  // namespace

LiveQuery<ProfileLabel>* MeasurementProfilesRepository::watchProfileLabels(QObject* owner) {
    return db_.watch<ProfileLabel>(owner, {"measurement_profiles"}, [this](SharedRowsBuilder<ProfileLabel>& labels) {
        StatementUse statement = db_.connection().use(QStringLiteral("SELECT id, label FROM measurement_profiles;"));
        const int id = statement->columnIndex(u"id");
        const int label = statement->columnIndex(u"label");
        while (statement->step()) {
            labels.next() = {statement->integerAt(id), statement->textAt(label)};
        }
    });
}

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

std::int64_t MeasurementProfilesRepository::deleteProfile(std::int64_t id) {
    return db_.deleteRow(QStringLiteral("measurement_profiles"), id);
}
