/*
 * Puts RowPagesModel over a QStringListModel with pages of 100 rows and changes the source, or
 * fetches more, to see which rows are shown. After each change the shown rows must be the first
 * ones of the source, and a SignalMirror that follows the signals alone must have reached the same
 * list. A last test checks that a change of data is passed on for a shown row and not for one
 * below the page.
 */
#include "ui/models/RowPagesModel.h"

#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList rowsNamed(int count) {
    QStringList rows;
    for (int row = 0; row < count; ++row) {
        rows << QStringLiteral("r%1").arg(row);
    }
    return rows;
}

QStringList shownRows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.index(row, 0).data().toString();
    }
    return rows;
}

// The model's rows as its signals alone tell them: the same as its rows when the signals are right.
class SignalMirror {
public:
    // Takes the rows present at the start; after that it learns of changes by signal, except that
    // a reset makes it read the whole model again. It has to be created before the change under
    // test, or it would simply copy the result.
    explicit SignalMirror(QAbstractItemModel& model) : rows(shownRows(model)) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this, &model](const QModelIndex&, int first, int last) {
                             // Ascending order puts each new row at its final index, as the ones
                             // before it are already in.
                             for (int row = first; row <= last; ++row) {
                                 rows.insert(row, model.index(row, 0).data().toString());
                             }
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) { rows.remove(first, last - first + 1); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             for (int row = from.row(); row <= to.row(); ++row) {
                                 rows[row] = from.model()->index(row, 0).data().toString();
                             }
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this, &model] { rows = shownRows(model); });
    }

    QStringList rows;
};

struct PagesCase {
    const char* name;
    int sourceRows;
    std::function<void(QStringListModel&, RowPagesModel&)> change;
    int shownAfter;
};

TEST(RowPagesModelTest, ShowsTheSourcesFirstRowsAPageAtATimeThroughItsChanges) {
    // The returned function captures by value because it runs after at and count are gone. The
    // inserted rows are empty at first and get their text afterwards, so the mirror is right only
    // if the later data changes are passed on too.
    const auto insert = [](int at, int count) {
        return [=](QStringListModel& source, RowPagesModel&) {
            source.insertRows(at, count);
            for (int row = at; row < at + count; ++row) {
                source.setData(source.index(row), QStringLiteral("new%1").arg(row));
            }
        };
    };
    const auto remove = [](int at, int count) {
        return [=](QStringListModel& source, RowPagesModel&) { source.removeRows(at, count); };
    };
    const auto fetch = [](int times) {
        return [=](QStringListModel&, RowPagesModel& pages) {
            for (int time = 0; time < times; ++time) {
                pages.fetchMore({});
            }
        };
    };
    // With 250 rows, two fetches go from 100 to 200 and then to 250, where the source ends. Three
    // rows inserted at 10 widen the view to 103, but a list showing 98 takes just two of five
    // added at its end. Removing rows 95 to 104 takes five shown rows away, and five from below
    // fill the page again.
    const std::vector<PagesCase> cases = {
        {"a long list shows one page", 250, [](QStringListModel&, RowPagesModel&) {}, 100},
        {"each fetch adds a page, up to the last row", 250, fetch(2), 250},
        {"rows inserted among those shown are shown", 250, insert(10, 3), 103},
        {"rows inserted below the page are not", 250, insert(150, 3), 100},
        {"a short list shows rows added at its end", 5, insert(5, 2), 7},
        {"a page with room takes only as many as it has room for", 98, insert(98, 5), 100},
        {"rows removed from the page are made up from below", 250, remove(10, 10), 100},
        {"a removal across the page's end", 250, remove(95, 10), 100},
        {"a removal from a short list", 5, remove(0, 2), 3},
        {"a removal below the page", 250, remove(120, 30), 100},
        {"a new list starts again from one page", 250,
         [&](QStringListModel& source, RowPagesModel& pages) {
             // Shows 200 rows before the list is replaced, so ending at 100 proves that the
             // fetched page was given up.
             fetch(1)(source, pages);
             source.setStringList(rowsNamed(300));
         },
         100},
    };
    for (const PagesCase& test : cases) {
        SCOPED_TRACE(test.name);
        QStringListModel source(rowsNamed(test.sourceRows));
        RowPagesModel pages(&source, 100, nullptr);
        SignalMirror mirror(pages);
        test.change(source, pages);
        EXPECT_EQ(pages.rowCount(), test.shownAfter);
        // The count alone would not notice wrong rows; this also compares their texts and order
        // with the start of the source.
        EXPECT_EQ(shownRows(pages), source.stringList().mid(0, pages.rowCount()));
        EXPECT_EQ(mirror.rows, shownRows(pages));
        // More can be fetched exactly while the source has rows that are not shown: not for the
        // list of 5, but still for 250 with 100 shown.
        EXPECT_EQ(pages.canFetchMore({}), pages.rowCount() < source.rowCount());
    }
}

TEST(RowPagesModelTest, PassesOnChangesOfTheRowsItShowsOnly) {
    QStringListModel source(rowsNamed(250));
    RowPagesModel pages(&source, 100, nullptr);
    QSignalSpy changed(&pages, &QAbstractItemModel::dataChanged);
    source.setData(source.index(150), QStringLiteral("below"));
    EXPECT_EQ(changed.count(), 0);
    source.setData(source.index(3), QStringLiteral("shown"));
    // Asserted, because the next line reads the first recorded signal and there must be one.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(pages.index(3, 0).data().toString(), "shown");
}

}  // namespace
