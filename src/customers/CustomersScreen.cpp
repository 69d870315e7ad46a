/*
 * Shows the customer list from three live reads: the customers, their profile counts and the
 * orders. The count reads fill counts_, have the changed rows painted again and end in
 * showState(), which picks what the page shows; the customer model calls the same method through
 * its updated signal. Search text goes from the field to the kept search and from there, trimmed,
 * to the model's filter. Presses and taps on a tile are turned into a customer by row and lead to
 * a dialog, a menu or the profiles page.
 */
#include "customers/CustomersScreen.h"

#include "customers/CustomerContact.h"
#include "customers/CustomerDeletion.h"
#include "customers/CustomerDialog.h"
#include "customers/CustomerSearchQuery.h"
#include "customers/CustomerTileDelegate.h"
#include "data/CustomerSearch.h"
#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/ProfileCounts.h"
#include "data/RepositoryProviders.h"
#include "data/tables/OrdersTable.h"
#include "orders/OrderEditorLauncher.h"
#include "platform/Location.h"
#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/models/TileListView.h"
#include "ui/navigation/ContextMenu.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"
#include "ui/theme/ReadFailureLine.h"
#include "ui/widgets/FindShortcut.h"
#include "ui/widgets/LoadingNote.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel* centredText(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Hands each delivery and what it changed to take, which answers the customers whose numbers changed,
// and shows them. A failed query counts nothing and sets failed until the next delivery.
template <class Row, class Take, class Show>
void followCounts(LiveQuery<Row>* query, CustomersScreen::CountsRead& read, Take take, Show show) {
    query->listen(
        [&read, take, show](const SharedRows<Row>& rows, const RowChanges& changes) {
            // The flags are set before show runs, because show ends in showState(), which reads
            // them.
            read = {.delivered = true, .failed = false};
            show(take(rows, changes));
        },
        [&read, take, show](std::exception_ptr) {
            // A failed read also counts as delivered; otherwise showState() would keep the loading
            // note up and never get to the failure line.
            read = {.delivered = true, .failed = true};
            show(take({}, RowChanges::unknown()));
        });
}

// The customer's context menu: edit, then delete.
std::vector<ActionSheet::Entry> customerActionEntries(const QWidget* context) {
    // showCustomerActions() tells the entries apart by position, 0 for edit and anything else for
    // delete, so a new or moved entry needs a change there too.
    return {{QStringLiteral("customerActionEdit"), QStringLiteral("edit"),
             pickText(context, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan"))},
            {QStringLiteral("customerActionDelete"), QStringLiteral("delete"),
             pickText(context, QStringLiteral("Delete customer"), QStringLiteral("Padam pelanggan"))}};
}

}  // namespace

CustomersScreen::CustomersScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("customersScreen"));
    // Made before buildContent(), which hands the model to the delegate and the list.
    customers_ = new LiveQueryModel<Customer>(
        scope_.read(customersRepositoryProvider).watchAllCustomers(nullptr), this);
    customers_->setDisplayText([](const Customer& customer) { return customer.fullName; });
    connect(customers_, &LiveQueryModelBase::updated, this, &CustomersScreen::showState);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Customers"), QStringLiteral("Pelanggan")));
    scaffold->setBody(buildContent());
    scaffold->setDock(BottomDockTab::customers);
    layout->addWidget(scaffold);

    // The field starts from the kept search; from then on every edit is written back to it.
    StateNotifier<QString>& query = scope_.read(customerSearchQueryProvider);
    // Filled before textChanged is connected, so putting the kept text back is not itself written
    // as an edit.
    search_->setText(query.state());
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { scope_.read(customerSearchQueryProvider).setState(text); });
    // Trimming happens here and not on the way in: the kept search holds the text just as typed,
    // and a space at its end is still there when the field is filled again.
    scope_.listen(customerSearchQueryProvider, this,
                  std::function<void(StateNotifier<QString>&)>(
                      [this](StateNotifier<QString>& current) { applySearch(current.state().trimmed()); }));
    // Started after buildContent(), since a delivery ends in showState(), which uses the widgets
    // made there.
    watchCounts();
}

// Both reads feed the same counts_ and the same show, but each has its own CountsRead, because
// showState() has to know if either of them is still awaited or has failed.
void CustomersScreen::watchCounts() {
    const auto show = [this](const QSet<std::int64_t>& changedCustomers) { showCounts(changedCustomers); };
    followCounts(
        watchProfileCounts(scope_.read(databaseProvider), this), profilesRead_,
        [this](const SharedRows<CustomerRowCount>& counts, const RowChanges&) {
            return counts_.takeProfileCounts(counts);
        },
        show);
    followCounts(
        scope_.read(ordersRepositoryProvider).watchAllOrders(this), ordersRead_,
        [this](const SharedRows<OrderSummary>& orders, const RowChanges& changes) {
            return counts_.takeOrders(orders, changes);
        },
        show);
}

// The counts are kept outside the customer rows, so the model has to be told which rows to paint
// again. showState() runs even when the set is empty: a first delivery or a failure can change
// what the page shows without changing a number.
void CustomersScreen::showCounts(const QSet<std::int64_t>& changedCustomers) {
    customers_->refreshRows(changedCustomers);
    showState();
}

// Puts the search area, the texts for the different states and the list into one column and leaves
// it to showState() which of them are visible. Needs customers_, since the delegate is bound to
// the model by reference.
QWidget* CustomersScreen::buildContent() {
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    searchArea_ = new QWidget(content);
    auto* searchLayout = new QVBoxLayout(searchArea_);
    searchLayout->setContentsMargins(16, 8, 16, 8);
    search_ = new QLineEdit(searchArea_);
    search_->setObjectName(QStringLiteral("customerSearch"));
    search_->setPlaceholderText(pickText(this, QStringLiteral("Search by name, phone, email or address"),
                                         QStringLiteral("Cari ikut nama, telefon, emel atau alamat")));
    search_->addAction(MaterialIcons::icon(QStringLiteral("search"), AppTheme::current().onSurfaceVariant),
                       QLineEdit::LeadingPosition);
    // Shown only while the field holds text; clearing writes "" to the kept search like any edit.
    search_->setClearButtonEnabled(true);
    addFindShortcut(search_);
    searchLayout->addWidget(search_);
    hint_ = new QLabel(pickText(this, QStringLiteral("Tap on a customer to view Measurement Profiles"),
                                QStringLiteral("Tekan pelanggan untuk lihat Profil Ukuran")),
                       searchArea_);
    hint_->setObjectName(QStringLiteral("customerSearchHint"));
    hint_->setProperty("role", QStringLiteral("caption"));
    searchLayout->addWidget(hint_);
    layout->addWidget(searchArea_);
    searchDivider_ = makeDivider(content);
    layout->addWidget(searchDivider_);

    emptyText_ = centredText("customersEmpty",
                             pickText(this, QStringLiteral("No customers yet. Tap + to add one."),
                                      QStringLiteral("Belum ada pelanggan. Tekan + untuk tambah.")),
                             content);
    noMatchText_ = centredText("customersNoMatch",
                               pickText(this, QStringLiteral("No customers match your search."),
                                        QStringLiteral("Tiada pelanggan sepadan dengan carian anda.")),
                               content);
    readFailure_ = makeReadFailureLine(content);
    loading_ = new LoadingNote(content);
    loading_->setObjectName(QStringLiteral("customersLoading"));
    loading_->setText(pickText(this, QStringLiteral("Loading customers…"), QStringLiteral("Memuatkan pelanggan…")));
    // The loading note, the three texts and the list all have stretch 1, and hidden widgets take
    // no room in a layout, so the one that showState() leaves visible fills the space that
    // remains.
    layout->addWidget(loading_, 1);
    layout->addWidget(emptyText_, 1);
    layout->addWidget(noMatchText_, 1);
    layout->addWidget(readFailure_, 1);

    delegate_ = new CustomerTileDelegate(*customers_, counts_, parentWidget());
    list_ = new TileListView(delegate_, content);
    list_->setObjectName(QStringLiteral("customerList"));
    list_->setModel(customers_);
    // Room at the end so the last tile can scroll clear of the dock.
    list_->setBottomRoom(dockClearance(parentWidget()));
    connect(list_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { openCustomer(customers_->rowAt(index.row())); });
    connect(list_, &TileListView::buttonPressed, this,
            [this](const QModelIndex& index, const QString& button) {
                pressButton(customers_->rowAt(index.row()), button);
            });
    connect(list_, &TileListView::actionsRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        showCustomerActions(customers_->rowAt(index.row()), at);
    });
    layout->addWidget(list_, 1);
    return content;
}

void CustomersScreen::applySearch(const QString& trimmedQuery) {
    // showState() needs the text to tell an empty table from a search without a result. It is
    // stored before the filter is set, so that it is already current if the model reports the
    // change at once.
    trimmedQuery_ = trimmedQuery;
    if (trimmedQuery.isEmpty()) {
        customers_->setFilter(nullptr);
        return;
    }
    // Both forms of the query are worked out once, when the lambda is made, and not again for each
    // customer it is tried on: "Siti" is compared as "siti".
    customers_->setFilter(
        [lowerQuery = trimmedQuery.toLower(), digits = digitsOnly(trimmedQuery)](const Customer& customer) {
            return customerMatchesQuery(customer, lowerQuery, digits);
        });
}

void CustomersScreen::showState() {
    // Until the customers and their numbers arrive, the page says so rather than show no customers or
    // zero counts.
    const bool loading = !customers_->hasDelivered() || !profilesRead_.delivered || !ordersRead_.delivered;
    // Counts that could not be read would be wrong on every tile: the whole list counts as unread.
    const bool failed = customers_->readFailed() || profilesRead_.failed || ordersRead_.failed;
    // An empty table with a search typed is not "nothing at all", since hiding the field would
    // leave no way to clear the text. With no customers, the search "ali" gives the no-match text
    // below the field, and a blank search gives the empty text without the field.
    const bool nothingAtAll = loading || failed || (customers_->allRows().empty() && trimmedQuery_.isEmpty());
    const bool noMatch = !nothingAtAll && customers_->rowCount() == 0;
    loading_->setVisible(loading);
    // Loading wins over failure: if the profile counts fail while the orders are still awaited,
    // just the loading note is visible, and the failure line follows once the orders have
    // answered.
    readFailure_->setVisible(failed && !loading);
    emptyText_->setVisible(nothingAtAll && !failed && !loading);
    searchArea_->setVisible(!nothingAtAll);
    searchDivider_->setVisible(!nothingAtAll);
    hint_->setVisible(!nothingAtAll && !noMatch);
    noMatchText_->setVisible(noMatch);
    list_->setVisible(!nothingAtAll && !noMatch);
}

// Compares with the names set in the constructor of CustomerTileDelegate; any other name does
// nothing. The function returns void and so cannot co_await, which is why the dialogs are handed
// to startTask().
void CustomersScreen::pressButton(const Customer& customer, const QString& button) {
    if (button == QLatin1String("customerAddOrder")) {
        startTask(
            openOrderEditor(scope_, this, {.customerId = customer.id, .customerName = customer.fullName}));
    } else if (button == QLatin1String("customerContact")) {
        startTask(contactCustomer(this, customer));
    } else if (button == QLatin1String("customerEdit")) {
        startTask(openCustomerDialog(scope_, customer, this));
    }
}

// Without a router around the screen the tap does nothing. Customer 7 opens /customers/7/profiles,
// with the full name passed along as the name parameter.
void CustomersScreen::openCustomer(const Customer& customer) {
    if (Router* router = Router::of(this)) {
        router->push(Location::build(QStringLiteral("/customers/%1/profiles").arg(customer.id),
                                     {{QStringLiteral("name"), customer.fullName}}));
    }
}

void CustomersScreen::showCustomerActions(const Customer& customer, QPoint at) {
    // The lambda takes parameters and captures nothing: a coroutine copies its parameters into its
    // own frame, whereas captures would go away with the temporary lambda while the menu is still
    // open. Taking the customer by value also keeps it valid if the model's rows change in the
    // meantime.
    startTask([](CustomersScreen* screen, Customer chosen, QPoint at) -> QCoro::Task<> {
        // Turns null if the screen is deleted while the menu is open. After the co_await the
        // screen is therefore reached through this pointer, once it has been checked, and no
        // longer through the raw one.
        const QPointer<CustomersScreen> shown(screen);
        std::vector<ActionSheet::Entry> entries = customerActionEntries(screen);
        const std::optional<int> action =
            co_await chooseFromContextMenu(screen, at, chosen.fullName, std::move(entries));
        if (!action || !shown) {
            co_return;
        }
        if (*action == 0) {
            co_await openCustomerDialog(shown->scope_, chosen, shown);
        } else {
            co_await confirmAndDeleteCustomer(shown->scope_, chosen, shown);
        }
    }(this, customer, at));
}
