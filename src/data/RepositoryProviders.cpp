/*
 * Defines the providers of the six repositories, which differ only in the type handed to one
 * shared factory template. Setting them up opens no database: databaseProvider is asked for only
 * when a factory runs with a scope.
 */
#include "data/RepositoryProviders.h"

#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/QuotationsRepository.h"
#include "platform/core/ProviderScope.h"

namespace {

// The returned lambda captures nothing and takes all it needs from the scope it is called with. It
// fits a repository whose constructor accepts what watching databaseProvider yields. make_unique
// needs the complete class, which is why the full repository headers are included here.
template <class Repository>
typename Provider<Repository>::Factory overDatabase() {
    return [](ProviderScope& scope) { return std::make_unique<Repository>(scope.watch(databaseProvider)); };
}

}  // namespace

const Provider<CustomersRepository> customersRepositoryProvider{"customersRepositoryProvider",
                                                                overDatabase<CustomersRepository>()};
const Provider<MeasurementProfilesRepository> measurementProfilesRepositoryProvider{
    "measurementProfilesRepositoryProvider", overDatabase<MeasurementProfilesRepository>()};
const Provider<OrdersRepository> ordersRepositoryProvider{"ordersRepositoryProvider",
                                                          overDatabase<OrdersRepository>()};
const Provider<ImageRepository> imageRepositoryProvider{"imageRepositoryProvider", overDatabase<ImageRepository>()};
const Provider<InvoiceFilesRepository> invoiceFilesRepositoryProvider{"invoiceFilesRepositoryProvider",
                                                                      overDatabase<InvoiceFilesRepository>()};
const Provider<QuotationsRepository> quotationsRepositoryProvider{"quotationsRepositoryProvider",
                                                                  overDatabase<QuotationsRepository>()};
