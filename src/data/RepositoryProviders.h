#pragma once

#include "platform/core/Provider.h"

// Declared only, so that a file using one repository includes that one alone (and the database
// under it) rather than all six: each user includes the header of the repository it watches.
class CustomersRepository;
class ImageRepository;
class InvoiceFilesRepository;
class MeasurementProfilesRepository;
class OrdersRepository;
class QuotationsRepository;

// The six repositories over databaseProvider, each made on first use for the life of the scope.
extern const Provider<CustomersRepository> customersRepositoryProvider;
extern const Provider<MeasurementProfilesRepository> measurementProfilesRepositoryProvider;
extern const Provider<OrdersRepository> ordersRepositoryProvider;
extern const Provider<ImageRepository> imageRepositoryProvider;
extern const Provider<InvoiceFilesRepository> invoiceFilesRepositoryProvider;
extern const Provider<QuotationsRepository> quotationsRepositoryProvider;
