// The order editor in a shop of 10,000 customers and 50,000 orders (two items each), one of which has
// 50 items, in the real program started on a fresh copy of the shop for every run:
//   open the editor on that order (over the dashboard) until its 50 stored items show, then save it
//     until the page behind shows again and the editor is gone;
//   floor: a plain form of 50 rows with the same fields read by SQL, and a save that writes them
//     back in one transaction and closes the form.
// Each figure is the time from the input until the event loop is idle (read, laid out, painted, torn
// down). Five interleaved rounds; each line gives the least, median and most and the machine's load.
// Exits 1 when the median ratio misses its target.
#include "data/AppDatabase.h"
#include "data/DatabaseProvider.h"
#include "orders/OrderEditorLauncher.h"
#include "orders/OrderItemRow.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/TavroselApplication.h"
#include "platform/core/ProviderScope.h"
#include "support/ChildRuns.h"
#include "support/EventTimedApplication.h"
#include "support/FigureReport.h"
#include "support/PlainOrderForm.h"
#include "support/ShopFile.h"
#include "support/StartedProgram.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int customerCount = 10000;
constexpr int orderCount = 50000;
constexpr int bigOrderItems = 50;
constexpr std::int64_t bigOrderId = orderCount + 1;
constexpr int rounds = 5;

using ProgramApplication = EventTimedApplication<TavroselApplication>;
using PlainApplication = EventTimedApplication<QApplication>;

void addBigOrder(const QString& shop) {
    AppDatabase db([shop] { return shop; });
    db.connection().execute(
        QStringLiteral("BEGIN;"
                       "INSERT INTO orders (id, customer_id, profile_id, garment_type, date_placed, due_date, "
                       "balance, quantity, total_price, status) "
                       "VALUES (%1, 1, 1, 'Item 1', 1700000000, 1710000000, 0.0, %2, %3, 'in progress');"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                       "INSERT INTO order_items (order_id, item_type, description, quantity, unit_price, "
                       "line_total, profile_id) SELECT %1, 'garment', 'Item ' || i, 1.0, 145.0, 145.0, 1 FROM n;"
                       "COMMIT;")
            .arg(bigOrderId)
            .arg(bigOrderItems)
            .arg(145.0 * bigOrderItems));
}

void say(double openMs, double saveMs) {
    sayFigure("open", openMs);
    sayFigure("save", saveMs);
}

int shownItems(QWidget* editor) {
    int shown = 0;
    for (OrderItemRow* row : editor->findChildren<OrderItemRow*>()) {
        shown += row->isVisibleTo(editor) ? 1 : 0;
    }
    return shown;
}

void openAndSaveEditor(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    StartedProgram program;
    ProviderScope& scope = program.scope();
    const std::optional<Order> order =
        scope.read(databaseProvider).selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {bigOrderId});
    const double openMs = userWaitAfter(app, [&] {
                              OrderEditorArgs args{.customerId = order->customerId, .profileId = order->profileId,
                                                   .order = order};
                              startTask(openOrderEditor(scope, program.router().currentPage(), std::move(args)));
                          }).ms;
    const QPointer<QWidget> editor = program.router().currentPage();
    if (shownItems(editor) != bigOrderItems) {
        qFatal("The editor shows %d items, not %d.", shownItems(editor), bigOrderItems);
    }
    auto* save = editor->findChild<QPushButton*>(QStringLiteral("saveOrder"));
    const double saveMs = userWaitAfter(app, [&] { save->click(); }).ms;
    if (editor) {
        qFatal("The editor was still there when the program fell idle after the save.");
    }
    say(openMs, saveMs);
    endChild();
}

void openAndSavePlainForm(int argc, char** argv) {
    PlainApplication app(argc, argv);
    QPointer<PlainOrderForm> form;
    const double openMs = userWaitAfter(app, [&] {
                              form = new PlainOrderForm(childDatabasePath(), bigOrderId);
                              form->show();
                          }).ms;
    if (form->rowCount() != bigOrderItems) {
        qFatal("The plain form shows %d items, not %d.", form->rowCount(), bigOrderItems);
    }
    auto* save = form->findChild<QPushButton*>(QStringLiteral("plainSave"));
    const double saveMs = userWaitAfter(app, [&] { save->click(); }).ms;
    if (form) {
        qFatal("The plain form was still there when it fell idle after the save.");
    }
    say(openMs, saveMs);
    endChild();
}

int runChild(int argc, char** argv, const QString& scenario) {
    if (scenario == QLatin1String("editor")) {
        openAndSaveEditor(argc, argv);
    } else if (scenario == QLatin1String("plain")) {
        openAndSavePlainForm(argc, argv);
    }
    return 1;
}

struct Series {
    std::vector<double> open;
    std::vector<double> save;
    std::vector<double> both;

    void add(const Figures& figures) {
        open.push_back(figures.at(QStringLiteral("open")));
        save.push_back(figures.at(QStringLiteral("save")));
        both.push_back(open.back() + save.back());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (const QString scenario = childScenario(argc, argv); !scenario.isEmpty()) {
        return runChild(argc, argv, scenario);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString shop = QDir(scratch.path()).filePath(QStringLiteral("shop.sqlite"));
    writeShopFile(shop, customerCount, orderCount);
    addBigOrder(shop);
    ChildRuns children(shop, scratch.path());

    Series editor, plain;
    for (int round = 0; round < rounds; ++round) {
        editor.add(children.run(QStringLiteral("editor")));
        plain.add(children.run(QStringLiteral("plain")));
    }

    std::printf("%d customers, %d orders; the editor opened on an order of %d items and saved; %d rounds "
                "(least / median / most)\n",
                customerCount, orderCount, bigOrderItems, rounds);
    const bool met =
        reportAgainstFloor(QStringLiteral("open an order of 50 items, then save it"), editor.both, plain.both, 1.5);
    std::printf("  of which open %.1f ms (floor %.1f), save %.1f ms (floor %.1f), medians\n", medianOf(editor.open),
                medianOf(plain.open), medianOf(editor.save), medianOf(plain.save));
    return met ? 0 : 1;
}
