#pragma once

#include "data/CustomersRepository.h"
#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/QuotationsRepository.h"
#include "platform/core/Provider.h"

// The six repositories over databaseProvider, each made on first use for the life of the scope.
extern const Provider<CustomersRepository> customersRepositoryProvider;
extern const Provider<MeasurementProfilesRepository> measurementProfilesRepositoryProvider;
extern const Provider<OrdersRepository> ordersRepositoryProvider;
extern const Provider<ImageRepository> imageRepositoryProvider;
extern const Provider<InvoiceFilesRepository> invoiceFilesRepositoryProvider;
extern const Provider<QuotationsRepository> quotationsRepositoryProvider;
