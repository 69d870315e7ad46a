/*
 * Offers the table of quick actions in the user's language and runs the one chosen. The entries
 * are filled in table order, so the index that comes back selects the row to run.
 */
#include "app/shell/QuickAddSheet.h"

#include "customers/QuickAddCustomerDialog.h"
#include "orders/OrderEditorLauncher.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"

#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace {

struct QuickAddAction {
    const char* objectName;
    const char* icon;
    const char* english;
    const char* malay;
    QCoro::Task<> (*run)(ProviderScope& scope, QWidget* host);
};

const QuickAddAction actions[] = {
    {"quickAddCustomer", "person_add", "Add customer", "Tambah pelanggan", openQuickAddCustomerDialog},
    {"quickAddOrder", "post_add", "Add order", "Tambah tempahan", openQuickOrderEditor},
};

}  // namespace

QCoro::Task<> showQuickAddSheet(ProviderScope& scope, QWidget* host) {
    const AppLocalizations& l10n = requireLocalizations(host, "The quick-add sheet");
    std::vector<ActionSheet::Entry> entries;
    for (const QuickAddAction& action : actions) {
        entries.push_back({QString::fromLatin1(action.objectName), QString::fromLatin1(action.icon),
                           l10n.pick(QString::fromUtf8(action.english), QString::fromUtf8(action.malay))});
    }
    // The host can be destroyed while the sheet is open; the guarded pointer then turns null and
    // no action runs.
    const QPointer<QWidget> shown(host);
    const std::optional<int> chosen = co_await ActionSheet::choose(host, std::move(entries));
    if (!chosen || !shown) {
        co_return;
    }
    // Index 1, for example, runs openQuickOrderEditor. Waiting for it keeps the caller's task open
    // until the action ends.
    co_await actions[*chosen].run(scope, shown);
}
