/*
 * Offers a sheet of records to add for one customer and starts the editor of the entry that was
 * picked. One table holds each entry's texts together with the coroutine it runs, and the position
 * in that table is the only link between the sheet's answer and the action. Control passes from
 * the sheet to the chosen coroutine, which finishes when its editor call does.
 */
#include "customers/CustomerAddMenu.h"

#include "customers/measurements/MeasurementProfileEditorScreen.h"
#include "orders/OrderEditorLauncher.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"

#include <QPointer>
#include <QWidget>

namespace {

struct CustomerAddEntry {
    const char* objectName;
    const char* icon;
    const char* english;
    const char* malay;
    QCoro::Task<> (*run)(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                         QWidget* host);
};

QCoro::Task<> addOrder(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                       QWidget* host) {
    // Named, not a temporary of the co_await expression: the compiler destroys those twice.
    OrderEditorArgs args{.customerId = customerId, .customerName = std::move(customerName)};
    co_await openOrderEditor(scope, host, std::move(args));
}

QCoro::Task<> addProfile(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                         QWidget* host) {
    // Left empty because there is no stored profile to edit: the editor starts a new one.
    std::optional<MeasurementProfile> newProfile;
    co_await openMeasurementProfileEditor(scope, host, customerId, std::move(customerName),
                                          std::move(newProfile));
}

const CustomerAddEntry entries[] = {
    {"customerAddOrderEntry", "post_add", "Add order", "Tambah tempahan", addOrder},
    {"customerAddProfileEntry", "straighten", "Add measurement profile", "Tambah profil ukuran", addProfile},
};

}  // namespace

QCoro::Task<> showCustomerAddMenu(ProviderScope& scope, std::int64_t customerId,
                                  std::optional<QString> customerName, QWidget* host) {
    std::vector<ActionSheet::Entry> sheetEntries;
    for (const CustomerAddEntry& entry : entries) {
        sheetEntries.push_back(
            {QString::fromLatin1(entry.objectName), QString::fromLatin1(entry.icon),
             pickText(host, QString::fromUtf8(entry.english), QString::fromUtf8(entry.malay))});
    }
    // The host can be destroyed while the sheet is open; this pointer then turns null, where the
    // raw one would dangle.
    const QPointer<QWidget> shown(host);
    const std::optional<int> chosen = co_await ActionSheet::choose(host, std::move(sheetEntries));
    if (!chosen || !shown) {
        co_return;
    }
    // The sheet entries were built in table order, so the answer indexes the table directly: 0
    // runs addOrder, 1 runs addProfile.
    co_await entries[*chosen].run(scope, customerId, std::move(customerName), shown);
}
