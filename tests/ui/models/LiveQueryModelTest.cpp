/*
 * Checks how LiveQueryModel turns database writes into row signals, using a real AppDatabase and a
 * CustomersRepository. A test writes through the repository or straight to the database, runs
 * event turns so that the query's result is delivered, then compares the signals logged and the
 * rows shown with a fresh read of the table. One test walks through a fixed list of changes, one
 * makes the query fail, and one applies random writes under an arrangement. Nothing is delivered
 * until the event turns run, so writes made before them arrive together.
 */
#include "ui/models/LiveQueryModel.h"

#include "data/AppDatabase.h"
#include "data/CustomersRepository.h"
#include "support/TempAppPaths.h"
#include "support/WaitForTask.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// Every row signal a model sends, in order: "+2-3" rows inserted, "-0-0" removed, "~1-1" changed,
// "reset" and "layout" for the signals a live list must never need.
class SignalLog {
public:
    explicit SignalLog(QAbstractItemModel& model) {
        auto range = [](char kind, int first, int last) {
            return QStringLiteral("%1%2-%3").arg(QChar::fromLatin1(kind)).arg(first).arg(last);
        };
        QObject::connect(
            &model, &QAbstractItemModel::rowsInserted, &model,
            [=, this](const QModelIndex&, int first, int last) { log << range('+', first, last); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved, &model,
            [=, this](const QModelIndex&, int first, int last) { log << range('-', first, last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [=, this](const QModelIndex& from, const QModelIndex& to) {
                             log << range('~', from.row(), to.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { log << "reset"; });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model, [this] { log << "layout"; });
    }
    // Empties the log as it hands it over, so the next call returns just the signals sent since
    // this one.
    QStringList take() { return std::exchange(log, {}); }

    QStringList log;
};

// The order of the members matters: the model is built from customers and screen, and the tester
// and the log attach to it before any delivery. As screen owns the model and is declared after db,
// the model is destroyed while the database still exists.
class LiveQueryModelTest : public ::testing::Test {
protected:
    std::int64_t add(const QString& name) {
        return customers.insertCustomer(CustomersCompanion{.fullName = name, .phone = "60123456789"});
    }
    void rename(std::int64_t id, const QString& name) {
        customers.updateCustomer(id, CustomersCompanion{.fullName = name});
    }
    // Also checks along the way that the id given through idRole is that of the row rowAt returns,
    // so a list with the right names but mismatched ids fails too.
    QStringList shownNames() const {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            names << model->data(model->index(row), Qt::DisplayRole).toString();
            EXPECT_EQ(model->data(model->index(row), LiveQueryModelBase::idRole).toLongLong(),
                      model->rowAt(row).id);
        }
        return names;
    }
    // The names a fresh read of the table gives, filtered as the model filters.
    QStringList expectedNames(const std::function<bool(const Customer&)>& filter) {
        // The names keep the order of getAllCustomers, so comparing with them checks the model's
        // order as well as its content. An empty filter lets each row through.
        QStringList names;
        for (const Customer& customer : customers.getAllCustomers()) {
            if (!filter || filter(customer)) {
                names << customer.fullName;
            }
        }
        return names;
    }

    TempAppPaths paths;
    AppDatabase db;
    CustomersRepository customers{db};
    QObject screen;
    LiveQueryModel<Customer>* model = [this] {
        auto* made = new LiveQueryModel<Customer>(customers.watchAllCustomers(nullptr), &screen);
        made->setDisplayText([](const Customer& customer) { return customer.fullName; });
        return made;
    }();
    // Watches the model for breaches of Qt's model rules, such as a row count that disagrees with
    // the signals, and aborts the program at the first one.
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    SignalLog sent{*model};
};

// Each write is told to the model as the rows it changed, and only those, whatever the filter; a reset
// repaints every row shown, moving none that stayed.
TEST_F(LiveQueryModelTest, TurnsEachDeliveryIntoSignalsForTheRowsThatChanged) {
    const std::int64_t ana = add("Ana");
    const std::int64_t ben = add("Ben");
    const std::int64_t cyn = add("Cyn");
    std::int64_t dan = 0;
    std::function<bool(const Customer&)> filter;

    struct Step {
        const char* name;
        std::function<void()> change;
        QStringList signalsSent;
    };
    // The steps build on each other, so their order can't be changed. After the two deletions
    // Benny is row 0 and Cyn row 1, which is why reading the whole table again gives "~0-1". Later
    // Ben has become Carl, Cyn has become Zoe and Cid is added last: under the filter Carl and Cid
    // are rows 0 and 1, and dropping it puts Zoe back between them, hence "+1-1".
    const std::vector<Step> steps = {
        {"the first delivery", [] {}, {"+0-2"}},
        {"one row renamed", [&] { rename(ben, "Benny"); }, {"~1-1"}},
        {"a row written with the values it had", [&] { rename(ben, "Benny"); }, {"~1-1"}},
        {"a row added", [&] { dan = add("Dan"); }, {"+3-3"}},
        {"rows at both ends deleted",
         [&] {
             // Both deletions fall in one delivery. The lower row is reported first, so that its
             // removal does not shift the number of the one above it.
             customers.deleteCustomer(ana);
             customers.deleteCustomer(dan);
         },
         {"-3-3", "-0-0"}},
        {"the whole table read again, unchanged",
         [&] { db.execute("UPDATE customers SET notes = notes;", {}, "customers"); },
         {"~0-1"}},
        {"the whole table read again, one row changed",
         [&] {
             // This SQL names the table but not the row it touched, so both rows are reported as
             // changed although one name differs.
             db.execute("UPDATE customers SET full_name = 'Cynthia' WHERE full_name = 'Cyn';", {},
                        "customers");
         },
         {"~0-1"}},
        {"a filter set",
         [&] {
             // The same filter goes to the model and, through the shared variable, to
             // expectedNames below.
             filter = [](const Customer& customer) { return customer.fullName.startsWith('C'); };
             model->setFilter(filter);
         },
         {"-0-0"}},
        {"a hidden row changed", [&] { rename(ben, "Ben"); }, {}},
        {"a hidden row comes to match", [&] { rename(ben, "Carl"); }, {"+0-0"}},
        {"a shown row stops matching", [&] { rename(cyn, "Zoe"); }, {"-1-1"}},
        {"a matching row added", [&] { add("Cid"); }, {"+1-1"}},
        {"the filter dropped",
         [&] {
             filter = nullptr;
             model->setFilter(filter);
         },
         {"+1-1"}},
        {"the wipe", [&] { db.wipeAllTables(); }, {"-0-2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        runEventTurns();
        EXPECT_EQ(sent.take(), step.signalsSent);
        EXPECT_EQ(shownNames(), expectedNames(filter));
        // allRows is held against the unfiltered table: a filter hides rows from view but must not
        // drop them from the model.
        EXPECT_EQ(model->allRows().size(), customers.getAllCustomers().size());
    }
}

// A failing query must empty the list by an ordinary removal. The log is read once at the end, so
// it holds the insertion of Ana's row followed by its removal, with no reset.
TEST_F(LiveQueryModelTest, AFailedQueryShowsNoRows) {
    add("Ana");
    runEventTurns();
    ASSERT_EQ(model->rowCount(), 1);
    // The next run finds no such table.
    db.connection().execute(QStringLiteral("ALTER TABLE customers RENAME TO gone;"));
    // Reports the table as changed, which makes the query run again, now against a name that no
    // longer exists.
    db.changeReports().noteReset({QStringLiteral("customers")});
    runEventTurns();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(sent.take(), (QStringList{"+0-0", "-0-0"}));
}

// With a placement, a write moves only the rows it names, never arranging every row again, and the
// rows shown are those the arrangement shows: sorted by name, then id, without the names starting
// with 'X'.
TEST_F(LiveQueryModelTest, APlacementFollowsRandomWritesAsTheArrangementWould) {
    const auto shows = [](const Customer& customer) { return !customer.fullName.startsWith('X'); };
    const auto before = [](const Customer& a, const Customer& b) { return a.fullName < b.fullName; };
    const auto arranged = [&](const std::vector<Customer>& rows) {
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (shows(rows[i])) {
                places.push_back(i);
            }
        }
        // Stable, so customers with equal names keep the order in which they were read.
        std::stable_sort(places.begin(), places.end(),
                         [&](std::size_t a, std::size_t b) { return before(rows[a], rows[b]); });
        return places;
    };
    int arrangements = 0;
    // The callback arranges the whole list and counts its calls; the pair after it lets the model
    // place a single row. Both come from the same shows and before, so they can't disagree about
    // where a row belongs.
    model->setArrangement(
        [&](const SharedRows<Customer>& rows) {
            ++arrangements;
            return arranged(rows.toVector());
        },
        {shows, before});
    // A fixed seed, so a failing sequence can be run again.
    std::mt19937 random(4);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Gives V, W, X or Y and a digit from 0 to 4: just 20 names, so equal names are frequent and
    // about a quarter of the rows are hidden.
    const auto randomName = [&] { return QString(QChar('V' + below(4))) + QString::number(below(5)); };
    for (int i = 0; i < 8; ++i) {
        add(randomName());
    }
    runEventTurns();
    for (int step = 0; step < 120; ++step) {
        // Read once per step, before its one or two writes, so the second write may rename or
        // delete a row the first has already deleted.
        const std::vector<Customer> stored = customers.getAllCustomers();
        QString what;
        for (int write = 1 + below(2); write > 0; --write) {
            const std::int64_t id = stored.empty() ? 0 : stored[std::size_t(below(int(stored.size())))].id;
            switch (stored.empty() ? 0 : below(3)) {
                case 0: what += "add "; add(randomName()); break;
                case 1: what += "rename "; rename(id, randomName()); break;
                default: what += "delete "; customers.deleteCustomer(id);
            }
        }
        SCOPED_TRACE(what.toStdString());
        // The first delivery may arrange the whole list; from here on, a step's writes must not.
        arrangements = 0;
        runEventTurns();
        EXPECT_EQ(arrangements, 0);
        QStringList expected;
        const std::vector<Customer> now = customers.getAllCustomers();
        for (std::size_t place : arranged(now)) {
            expected << now[place].fullName;
        }
        // Stops at the first difference, since later steps would start from a list that is already
        // wrong.
        ASSERT_EQ(shownNames(), expected);
        sent.take();
    }
}

}  // namespace
