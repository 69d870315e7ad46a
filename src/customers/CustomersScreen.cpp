#include "customers/CustomersScreen.h"

#include "customers/CustomerContact.h"
#include "customers/CustomerDeletion.h"
#include "customers/CustomerDialog.h"
#include "customers/CustomerListTile.h"
#include "customers/CustomerSearchQuery.h"
#include "data/CustomerSearch.h"
#include "data/OrderStatus.h"
#include "data/RepositoryProviders.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrdersTable.h"
#include "orders/OrderEditorLauncher.h"
#include "platform/Location.h"
#include "platform/MaterialIcons.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* centredText(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A live query that has failed counts as an empty list.
template <class Row>
void follow(LiveQuery<Row>* query, std::function<void(const std::vector<Row>&)> take,
            std::function<void()> changed) {
    query->listen(
        [take, changed](const std::vector<Row>& delivered) {
            take(delivered);
            changed();
        },
        [take, changed](std::exception_ptr) {
            take({});
            changed();
        });
}

// How many of the rows belong to each customer, counted once per delivery so that a search keystroke
// only looks the numbers up.
template <class Row, class Counted>
QHash<std::int64_t, int> countPerCustomer(const std::vector<Row>& rows, Counted counted) {
    QHash<std::int64_t, int> counts;
    for (const Row& row : rows) {
        if (counted(row)) {
            ++counts[row.customerId];
        }
    }
    return counts;
}

// The long-press sheet: edit, then delete.
std::vector<ActionSheet::Entry> customerActionEntries(const QWidget* context) {
    return {{QStringLiteral("customerActionEdit"), QStringLiteral("edit"),
             pickText(context, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan"))},
            {QStringLiteral("customerActionDelete"), QStringLiteral("delete"),
             pickText(context, QStringLiteral("Delete customer"), QStringLiteral("Padam pelanggan"))}};
}

}  // namespace

CustomersScreen::CustomersScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("customersScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Customers"), QStringLiteral("Pelanggan")));
    scaffold->setBody(buildContent());
    scaffold->setDock(BottomDockTab::customers);
    layout->addWidget(scaffold);

    // The field starts from the kept search; from then on every edit is written back to it.
    StateNotifier<QString>& query = scope_.read(customerSearchQueryProvider);
    search_->setText(query.state());
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { scope_.read(customerSearchQueryProvider).setState(text); });
    scope_.listen(customerSearchQueryProvider, this,
                  std::function<void(StateNotifier<QString>&)>([this](StateNotifier<QString>& current) {
                      trimmedQuery_ = current.state().trimmed();
                      showCustomers();
                  }));
    watchTables();
}

void CustomersScreen::watchTables() {
    const auto changed = [this] { showCustomers(); };
    follow<Customer>(
        scope_.read(customersRepositoryProvider).watchAllCustomers(this),
        [this](const std::vector<Customer>& rows) { customers_ = rows; }, changed);
    follow<MeasurementProfile>(
        scope_.read(measurementProfilesRepositoryProvider).watchAllProfiles(this),
        [this](const std::vector<MeasurementProfile>& rows) {
            profileCounts_ = countPerCustomer(rows, [](const MeasurementProfile&) { return true; });
        },
        changed);
    follow<Order>(
        scope_.read(ordersRepositoryProvider).watchAllOrders(this),
        [this](const std::vector<Order>& rows) {
            activeOrderCounts_ = countPerCustomer(rows, isActiveOrder);
        },
        changed);
}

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
    layout->addWidget(emptyText_, 1);
    layout->addWidget(noMatchText_, 1);

    scroll_ = new QScrollArea(content);
    scroll_->setObjectName(QStringLiteral("customerList"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget(scroll_);
    listLayout_ = new QVBoxLayout(list_);
    // Room at the end so the last tile can scroll clear of the dock.
    listLayout_->setContentsMargins(0, 0, 0, dockClearance(parentWidget()));
    listLayout_->setSpacing(0);
    listLayout_->addStretch();
    scroll_->setWidget(list_);
    layout->addWidget(scroll_, 1);
    return content;
}

void CustomersScreen::showCustomers() {
    const bool nothingAtAll = customers_.empty() && trimmedQuery_.isEmpty();
    const std::vector<Customer> shown =
        nothingAtAll ? std::vector<Customer>{} : filterCustomers(customers_, trimmedQuery_);
    const bool noMatch = !nothingAtAll && shown.empty();

    emptyText_->setVisible(nothingAtAll);
    searchArea_->setVisible(!nothingAtAll);
    searchDivider_->setVisible(!nothingAtAll);
    hint_->setVisible(!nothingAtAll && !noMatch);
    noMatchText_->setVisible(noMatch);
    scroll_->setVisible(!nothingAtAll && !noMatch);
    fillList(shown);
}

void CustomersScreen::fillList(const std::vector<Customer>& shown) {
    while (listLayout_->count() > 1) {
        QLayoutItem* item = listLayout_->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (const Customer& customer : shown) {
        auto* tile = new CustomerListTile(customer, profileCounts_.value(customer.id),
                                          activeOrderCounts_.value(customer.id), list_);
        connect(tile, &CustomerListTile::openRequested, this, [this, customer] { openCustomer(customer); });
        connect(tile, &CustomerListTile::addOrderRequested, this, [this, customer] {
            startTask(openOrderEditor(scope_, this, {.customerId = customer.id, .customerName = customer.fullName}));
        });
        connect(tile, &CustomerListTile::contactRequested, this,
                [this, customer] { contactCustomer(this, customer); });
        connect(tile, &CustomerListTile::editRequested, this,
                [this, customer] { startTask(openCustomerDialog(scope_, customer, this)); });
        connect(tile, &CustomerListTile::actionsRequested, this,
                [this, customer] { showCustomerActions(customer); });
        listLayout_->insertWidget(listLayout_->count() - 1, tile);
    }
}

void CustomersScreen::openCustomer(const Customer& customer) {
    if (Router* router = Router::of(this)) {
        router->push(Location::build(QStringLiteral("/customers/%1/profiles").arg(customer.id),
                                     {{QStringLiteral("name"), customer.fullName}}));
    }
}

void CustomersScreen::showCustomerActions(const Customer& customer) {
    startTask([](CustomersScreen* screen, Customer chosen) -> QCoro::Task<> {
        const QPointer<CustomersScreen> shown(screen);
        std::vector<ActionSheet::Entry> entries = customerActionEntries(screen);
        const std::optional<int> action = co_await ActionSheet::choose(screen, std::move(entries));
        if (!action || !shown) {
            co_return;
        }
        if (*action == 0) {
            co_await openCustomerDialog(shown->scope_, chosen, shown);
        } else {
            co_await confirmAndDeleteCustomer(shown->scope_, chosen, shown);
        }
    }(this, customer));
}
