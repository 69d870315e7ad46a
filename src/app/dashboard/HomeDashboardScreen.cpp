/*
 * Joins live orders and items, settings, account state and the user's choices into one snapshot
 * and shows it. A delivery of orders brings the facts up to date, starts the first read of items
 * and queues a rebuild; settings, account and selection changes store their value and rebuild
 * directly. rebuild shows the loading state until the rows it needs have arrived, then replaces
 * snapshot_. The week sheet, the month message and the export read that snapshot, so they agree
 * with the page.
 */
#include "app/dashboard/HomeDashboardScreen.h"

#include "app/dashboard/AnalyticsExport.h"
#include "app/dashboard/ChartsSection.h"
#include "app/dashboard/DashboardBody.h"
#include "app/dashboard/Greeting.h"
#include "app/dashboard/MonthName.h"
#include "app/dashboard/WeekBreakdownSheet.h"
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleAuthController.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "platform/TaskRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/widgets/SnackbarHost.h"

#include <QVBoxLayout>

HomeDashboardScreen::HomeDashboardScreen(ProviderScope& scope, QWidget* parent)
    : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("homeDashboardScreen"));
    // First, so that a large shop's orders are read on workers while the screen is built. Their items
    // are read once the orders tell which are wanted.
    follow(scope_.read(ordersRepositoryProvider).watchAllOrders(this), orders_, orderChanges_, ordersArrived_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(QStringLiteral("Tavrosel"));
    body_ = new DashboardBody(scaffold);
    scaffold->setBody(body_);
    scaffold->setDock(BottomDockTab::dashboard);
    layout->addWidget(scaffold);

    ChartsSection* charts = body_->charts();
    connect(charts, &ChartsSection::yearChosen, this, &HomeDashboardScreen::setSelectedYear);
    connect(charts, &ChartsSection::monthChosen, this, &HomeDashboardScreen::setSelectedMonthIndex);
    connect(charts, &ChartsSection::reportModeChosen, this, &HomeDashboardScreen::setReportMode);
    connect(charts, &ChartsSection::monthBarTapped, this, &HomeDashboardScreen::selectMonthFromChart);
    connect(charts, &ChartsSection::weekTapped, this, &HomeDashboardScreen::openWeek);
    connect(charts, &ChartsSection::exportPressed, this, &HomeDashboardScreen::exportAnalyticsReport);

    scope.listen(invoiceSettingsProvider, this,
                 std::function<void(InvoiceSettingsNotifier&)>([this](InvoiceSettingsNotifier& settings) {
                     invoiceSettings_ = settings.state();
                     rebuild();
                 }));
    watchAccount();
}

// The link state and the cached profile name the user and give the avatar its picture.
void HomeDashboardScreen::watchAccount() {
    scope_.listen(googleAuthProvider, this, std::function<void(GoogleAuthController&)>([this](GoogleAuthController& auth) {
                      link_ = auth.state();
                      rebuild();
                  }));
    scope_.listen(cachedGoogleProfileProvider, this,
                  std::function<void(CachedGoogleProfileController&)>([this](CachedGoogleProfileController& profile) {
                      cachedProfile_ = profile.state();
                      rebuild();
                  }));
}

void HomeDashboardScreen::watchItemsFrom(std::int64_t firstOrderId) {
    // The old query's listeners write to the same members as the new one's, so it has to go before
    // its rows could mix with the new ones. On the first call the pointer is null and nothing is
    // deleted.
    delete itemsQuery_;
    itemsFrom_ = firstOrderId;
    // These are reset before the new query is followed, so that no delivery of its own is wiped.
    // With the flag down, rebuild shows loading instead of figures made from the former range, and
    // the unknown changes keep the two ranges from being compared.
    itemsArrived_ = false;
    itemChanges_ = RowChanges::unknown();
    itemsQuery_ = scope_.read(ordersRepositoryProvider).watchItemsOfOrdersFrom(this, firstOrderId);
    follow(itemsQuery_, items_, itemChanges_, itemsArrived_);
}

// The figures read the items of the shown year's orders alone. Orders mostly come in the order of their
// dates, so the items of the orders from the year's lowest id on are read, and another year is read
// from its own lowest id when it is shown. A year with no order (a new shop) reads every item.
bool HomeDashboardScreen::readsItemsOfYear(int year) {
    const std::optional<std::int64_t> lowest = orderFacts_.lowestOrderIdOf(year);
    // With items read from order 500 on, a year whose lowest order is 620 is covered, while one
    // starting at 120 reads again from 120. The start only moves down, so going back to the later
    // year needs no new read.
    if (itemsQuery_ && (!lowest || *lowest >= itemsFrom_)) {
        return false;
    }
    watchItemsFrom(lowest.value_or(0));
    return true;
}

template <class Row>
void HomeDashboardScreen::follow(LiveQuery<Row>* query, SharedRows<Row>& rows, RowChanges& changes, bool& arrived) {
    // The listeners keep references to rows, changes and arrived after this call returns, so these
    // must be members of the screen and not locals.
    query->listen(
        [this, &rows, &changes, &arrived](const SharedRows<Row>& delivered, const RowChanges& delivery) {
            rows = delivered;
            // Adds to the changes already gathered, since several deliveries can come before one
            // rebuild.
            changes.then(delivery);
            arrived = true;
            took(rows, delivery);
            rebuildSoon();
        },
        [this, &rows, &changes, &arrived](std::exception_ptr) {
            rows = {};
            changes = RowChanges::unknown();
            // An error counts as an arrival too; otherwise the page would stay in its loading
            // state.
            arrived = true;
            took(rows, RowChanges::unknown());
            rebuildSoon();
        });
}

void HomeDashboardScreen::took(const SharedRows<OrderSummary>& orders, const RowChanges& delivery) {
    // The items of the latest year, which the figures show first, are read on workers while the facts
    // are worked out here; a rebuild reads from lower when the facts ask for more.
    if (!itemsQuery_) {
        watchItemsFrom(lowestOrderIdOfLatestYear(orders).value_or(0));
    }
    orderFacts_.factsOf(orders, delivery);
}

void HomeDashboardScreen::rebuildSoon() {
    // The exchange returns the former value: true means that a rebuild is already queued and will
    // see these rows as well.
    if (std::exchange(rebuildQueued_, true)) {
        return;
    }
    // The queued call runs after the delivery has returned, which matters because a rebuild may
    // delete the very item query that delivered. With this as its context, it is dropped if the
    // screen is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so that a delivery during it can queue another.
            rebuildQueued_ = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

QString HomeDashboardScreen::localeName() const {
    const AppLocalizations* l10n = appLocalizationsOf(this);
    return l10n ? l10n->localeName() : QStringLiteral("en");
}

void HomeDashboardScreen::rebuild() {
    if (!ordersArrived_) {
        body_->showLoading(greeting());
        return;
    }
    const QDateTime now = appClock().now().toLocalTime();
    const QString locale = localeName();
    // The facts followed every delivery of orders; only a change of time zone works them out here.
    const FactsList<OrderFacts>& facts = orderFacts_.factsOf(orders_);
    std::vector<int> years = orderFacts_.years(now.date().year());
    // readsItemsOfYear stands first because it also starts the read: the other way round, a newly
    // chosen year would wait for the former items before its own were asked for.
    if (readsItemsOfYear(selection_.effectiveYear(years)) || !itemsArrived_) {
        body_->showLoading(greeting());
        return;
    }
    // The gathered changes go into rows before they start over from the last delivery, so the next
    // rebuild gets only what came after this one. The early returns above leave them gathering.
    const DashboardRows rows{orders_, facts, items_, orderChanges_, itemChanges_};
    orderChanges_ = RowChanges::since(orderChanges_.delivery);
    itemChanges_ = RowChanges::since(itemChanges_.delivery);
    snapshot_ = makeDashboardSnapshot(stats_, rows, std::move(years), selection_, now.date(), locale);
    body_->showSnapshot(snapshot_, greeting(), locale);
}

DashboardBody::Greeting HomeDashboardScreen::greeting() const {
    const QString businessName = invoiceSettings_.businessName.trimmed();
    const GoogleAccountInfo* account = link_.account();
    // Unlike the name, the photo falls back to the cached profile even while an account is linked,
    // when that account has no photo address.
    const std::optional<QString> photoUrl = account && account->photoUrl ? account->photoUrl : cachedProfile_.photoUrl;
    return {greetingForHour(appClock().now().toLocalTime().time().hour(), isMalay(this)),
            greetingName(businessName, link_, cachedProfile_), businessName,
            cachedProfile_.avatarFilePath.value_or(QString()), photoUrl.value_or(QString())};
}

void HomeDashboardScreen::setSelectedYear(int year) {
    selection_.selectedYear = year;
    rebuild();
}

void HomeDashboardScreen::setSelectedMonthIndex(int monthIndex) {
    // Stored as a choice only; the month actually shown is read back from the snapshot.
    selection_.selectedMonthIndex = monthIndex;
    rebuild();
}

void HomeDashboardScreen::setReportMode(AnalyticsReportMode mode) {
    selection_.reportMode = mode;
    rebuild();
}

void HomeDashboardScreen::selectMonthFromChart(int monthIndex) {
    setSelectedMonthIndex(monthIndex);
    // The rebuild above has already run, so a finished one has put its year and counts in
    // snapshot_. Month index 2 becomes month 3 of the date, and day 1 exists in each month.
    const QString month = monthName(QDate(snapshot_.year, monthIndex + 1, 1), localeName(), false);
    showSnackbar(this, month + QStringLiteral(": ") +
                           QString::number(snapshot_.stats.collectedCountByMonth[monthIndex]) +
                           pickText(this, QStringLiteral(" sales"), QStringLiteral(" kutipan")));
}

void HomeDashboardScreen::openWeek(int weekIndex) {
    // The index counts from 0 and must lie within the snapshot's weeks, as it is used unchecked.
    startTask(openModal(new WeekBreakdownSheet(snapshot_.stats.weeks[std::size_t(weekIndex)], this)));
}

void HomeDashboardScreen::exportAnalyticsReport() {
    AnalyticsReportOptions options;
    options.company = {invoiceSettings_.businessName, invoiceSettings_.businessEmail,
                       invoiceSettings_.businessPhone, invoiceSettings_.businessAddress,
                       invoiceSettings_.businessLogoPath};
    // Mode, year and month come from the snapshot and not from selection_, so the report covers
    // the period on the page.
    options.mode = snapshot_.reportMode;
    options.year = snapshot_.year;
    options.monthIndex = snapshot_.monthIndex;
    options.localeName = localeName();
    options.today = appClock().now().toLocalTime().date();
    // The leading :: calls the free function; the bare name would find this method.
    startTask(::exportAnalyticsReport(this, scope_.read(ordersRepositoryProvider), snapshot_.stats, orders_, options));
}

bool HomeDashboardScreen::handleBackRequest() {
    // The monotonic clock keeps the time between two presses right when the system clock is
    // changed.
    if (exitRule_.onBackPress(appClock().monotonicNow()) == BackPressExitRule::Outcome::exit) {
        window()->close();
        return true;
    }
    if (SnackbarHost* snackbars = SnackbarHost::of(this); snackbars && isVisible()) {
        // Removes the message now showing, so that the hint appears at once.
        snackbars->hideCurrent();
        snackbars->show(pickText(this, QStringLiteral("Press back again to exit."),
                                 QStringLiteral("Tekan butang kembali sekali lagi untuk keluar.")));
    }
    // The request counts as handled even when there was no place to show the hint, so the page
    // stays.
    return true;
}
