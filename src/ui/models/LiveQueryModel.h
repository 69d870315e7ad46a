#pragma once

#include "data/sql/ChangedRows.h"
#include "data/sql/LiveQuery.h"
#include "ui/models/LiveQueryModelBase.h"
#include "ui/models/RowDiff.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A list model fed by a live query, for every list of the program (shown by a TileListView with a
// painted TileDelegate, or by any other view).
//
//   auto* model = new LiveQueryModel<Customer>(repository.watchAllCustomers(nullptr), this);
//   model->setDisplayText([](const Customer& c) { return c.fullName; });   // optional
//   model->setFilter([query](const Customer& c) { return matches(c, query); });  // optional
//   view->setModel(model);
//   const Customer& customer = model->rowAt(index.row());
//
// The model owns the query. A delivery's changes move only the rows they name, without filtering or
// arranging every row again (an arrangement needs a placement for that): rows removed leave, rows
// added join, rows replaced get dataChanged or move. A reset, and setFilter or setArrangement (or
// refilter, after what they look at changed), pick the rows to show afresh and set them against the
// rows shown by id: rows that left are removed, rows that joined are inserted, rows that are other
// rows than before get dataChanged. Nothing else is signalled, so a view keeps its scroll position,
// current row and selection and repaints only what changed. A failed query shows as no rows and sets
// readFailed. The filter picks the rows shown, in delivery order; an arrangement, in its place, picks
// them and puts them in its own order (a sort). Rows need an `id` (std::int64_t).
template <class Row>
class LiveQueryModel final : public LiveQueryModelBase {
public:
    using Filter = std::function<bool(const Row&)>;
    // The places in the delivery of the rows to show, in the order to show them.
    using Arrangement = std::function<std::vector<std::size_t>(const SharedRows<Row>&)>;
    using DisplayText = std::function<QString(const Row&)>;
    // Where one row goes among the rows an arrangement shows: whether it shows the row, and whether a
    // row goes before another (rows neither goes before are shown in id order). The arrangement must
    // show the same rows in the same order.
    struct Placement {
        std::function<bool(const Row&)> shows;
        std::function<bool(const Row&, const Row&)> before;
    };

    LiveQueryModel(LiveQuery<Row>* query, QObject* parent) : LiveQueryModelBase(parent) { listenTo(query); }

    // Shows the rows of another query from its first delivery on; until then, none. The query before
    // ends.
    void follow(LiveQuery<Row>* query) {
        delete query_;
        listenTo(query);
        readFailed_ = false;
        delivered_ = false;
        setRows({}, RowChanges::unknown());
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return {};
        }
        const Row& row = *shown_[std::size_t(index.row())];
        if (role == idRole) {
            return QVariant::fromValue<qint64>(row.id);
        }
        if (role == Qt::DisplayRole && displayText_) {
            return displayText_(row);
        }
        return {};
    }

    // The row shown at that place.
    const Row& rowAt(int row) const { return *shown_[std::size_t(row)]; }
    // Every row of the last delivery, before filtering.
    const SharedRows<Row>& allRows() const { return rows_; }
    // What the last delivery changed against the one before.
    const RowChanges& lastChanges() const { return lastChanges_; }

    void setDisplayText(DisplayText text) { displayText_ = std::move(text); }

    void setFilter(Filter filter) {
        filter_ = std::move(filter);
        arrangement_ = nullptr;
        placement_ = {};
        refilter();
    }
    void setArrangement(Arrangement arrangement, Placement placement = {}) {
        arrangement_ = std::move(arrangement);
        placement_ = std::move(placement);
        filter_ = nullptr;
        refilter();
    }
    // Applies the filter again, for when what it depends on changed.
    void refilter() { show(rows_); }
    // The rows with these ids look different though their fields did not change (what the delegate
    // paints besides them did): views repaint them.
    void refreshRows(const QSet<std::int64_t>& ids) {
        if (!ids.isEmpty()) {
            signalChangedRuns([&](std::size_t i) { return ids.contains(shown_[i]->id); });
        }
    }

private:
    void listenTo(LiveQuery<Row>* query) {
        query_ = query;
        query->setParent(this);
        query->listen(
            [this](const SharedRows<Row>& rows, const RowChanges& changes) {
                readFailed_ = false;
                delivered_ = true;
                setRows(rows, changes);
            },
            [this](std::exception_ptr) {
                readFailed_ = true;
                delivered_ = true;
                setRows({}, RowChanges::unknown());
            });
    }

    void setRows(const SharedRows<Row>& rows, const RowChanges& changes) {
        // The rows shown so far stay alive until the new ones are in place.
        const SharedRows<Row> previous = std::exchange(rows_, rows);
        const bool follows = changes.leadFrom(lastChanges_.delivery);
        lastChanges_ = changes;
        if (follows && followChanges(previous, changes)) {
            emit updated();
        } else {
            show(rows_);
        }
    }

    // Moves only the rows the changes name; false when they cannot be followed, and then the rows are
    // to be shown afresh.
    bool followChanges(const SharedRows<Row>& before, const RowChanges& changes) {
        if (arrangement_ && !placement_.shows) {
            return false;
        }
        // From the last, as a view would see rows leave one by one from the end.
        for (auto id = changes.removed.rbegin(); id != changes.removed.rend(); ++id) {
            if (!hide(rowWithId(before, *id))) {
                return false;
            }
        }
        for (std::int64_t id : changes.replaced) {
            if (!replace(rowWithId(before, id), rowWithId(rows_, id))) {
                return false;
            }
        }
        for (std::int64_t id : changes.added) {
            showInPlace(rowWithId(rows_, id));
        }
        return true;
    }

    bool shows(const Row& row) const {
        return arrangement_ ? placement_.shows(row) : !filter_ || filter_(row);
    }
    // The order of the rows shown: the placement's, else the delivery's (by id).
    bool goesBefore(const Row* a, const Row* b) const {
        if (arrangement_) {
            if (placement_.before(*a, *b)) {
                return true;
            }
            if (placement_.before(*b, *a)) {
                return false;
            }
        }
        return a->id < b->id;
    }
    auto placeAmongShown(const Row* row) const {
        return std::lower_bound(shown_.begin(), shown_.end(), row,
                                [this](const Row* a, const Row* b) { return goesBefore(a, b); });
    }

    // False when the row should be shown and is not where it belongs: then the placement does not
    // agree with the arrangement.
    bool hide(const Row* row) {
        const auto place = placeAmongShown(row);
        if (place == shown_.end() || *place != row) {
            return !shows(*row);
        }
        const int at = int(place - shown_.begin());
        beginRemoveRows({}, at, at);
        shown_.erase(place);
        endRemoveRows();
        return true;
    }

    void showInPlace(const Row* row) {
        if (!shows(*row)) {
            return;
        }
        const auto place = placeAmongShown(row);
        const int at = int(place - shown_.begin());
        beginInsertRows({}, at, at);
        shown_.insert(place, row);
        endInsertRows();
    }

    // A rewritten row that stays in its place keeps it and is repainted.
    bool replace(const Row* old, const Row* fresh) {
        const auto place = placeAmongShown(old);
        if (place != shown_.end() && *place == old && shows(*fresh)) {
            const auto at = std::size_t(place - shown_.begin());
            const bool staysInPlace = (at == 0 || goesBefore(shown_[at - 1], fresh)) &&
                                      (at + 1 == shown_.size() || goesBefore(fresh, shown_[at + 1]));
            if (staysInPlace) {
                shown_[at] = fresh;
                emit dataChanged(index(int(at)), index(int(at)));
                return true;
            }
        }
        if (!hide(old)) {
            return false;
        }
        showInPlace(fresh);
        return true;
    }

    void show(const SharedRows<Row>& rows) {
        // No rows, nothing to pick: a filter or arrangement that keeps what it worked out of the rows
        // before keeps it for the next delivery.
        std::vector<const Row*> wanted = rows.empty() ? std::vector<const Row*>() : pick(rows);
        if (shown_.empty()) {
            // Nothing shown yet, as on opening: every row joins at once, with nothing to compare.
            if (!wanted.empty()) {
                beginInsertRows({}, 0, int(wanted.size()) - 1);
                shown_ = std::move(wanted);
                endInsertRows();
            }
            emit updated();
            return;
        }
        if (!sameIdsInPlace(wanted)) {
            const RowDiff diff = diffRows(idsOf(shown_), idsOf(wanted));
            removeLeavingRows(diff.oldRowStays);
            insertJoiningRows(diff.newRowStayed, wanted);
        }
        updateChangedRows(wanted);
        emit updated();
    }

    // Whether the same ids are shown in the same places.
    bool sameIdsInPlace(const std::vector<const Row*>& wanted) const {
        return std::equal(
            shown_.begin(), shown_.end(), wanted.begin(), wanted.end(),
            [](const Row* shown, const Row* next) { return shown == next || shown->id == next->id; });
    }

    std::vector<const Row*> pick(const SharedRows<Row>& rows) const {
        std::vector<const Row*> wanted;
        if (arrangement_) {
            const std::vector<std::size_t> places = arrangement_(rows);
            wanted.reserve(places.size());
            for (std::size_t place : places) {
                wanted.push_back(&rows[place]);
            }
            return wanted;
        }
        wanted.reserve(rows.size());
        for (const Row& row : rows) {
            if (!filter_ || filter_(row)) {
                wanted.push_back(&row);
            }
        }
        return wanted;
    }

    static std::vector<std::int64_t> idsOf(const std::vector<const Row*>& rows) {
        std::vector<std::int64_t> ids;
        ids.reserve(rows.size());
        for (const Row* row : rows) {
            ids.push_back(row->id);
        }
        return ids;
    }

    // From the end, so the places of the runs still to remove do not move.
    void removeLeavingRows(const std::vector<bool>& stays) {
        for (std::size_t end = stays.size(); end > 0;) {
            if (stays[end - 1]) {
                --end;
                continue;
            }
            std::size_t first = end - 1;
            while (first > 0 && !stays[first - 1]) {
                --first;
            }
            beginRemoveRows({}, int(first), int(end - 1));
            shown_.erase(shown_.begin() + std::ptrdiff_t(first), shown_.begin() + std::ptrdiff_t(end));
            endRemoveRows();
            end = first;
        }
    }

    // From the start: every row before a run is in its final place already.
    void insertJoiningRows(const std::vector<bool>& stayed, const std::vector<const Row*>& wanted) {
        for (std::size_t first = 0; first < stayed.size();) {
            if (stayed[first]) {
                ++first;
                continue;
            }
            std::size_t end = first + 1;
            while (end < stayed.size() && !stayed[end]) {
                ++end;
            }
            beginInsertRows({}, int(first), int(end - 1));
            shown_.insert(shown_.begin() + std::ptrdiff_t(first), wanted.begin() + std::ptrdiff_t(first),
                          wanted.begin() + std::ptrdiff_t(end));
            endInsertRows();
            first = end;
        }
    }

    // Rows in place that are other rows than before (read again) get dataChanged.
    void updateChangedRows(const std::vector<const Row*>& wanted) {
        signalChangedRuns([&](std::size_t i) {
            const bool changed = shown_[i] != wanted[i];
            shown_[i] = wanted[i];
            return changed;
        });
    }

    // One dataChanged per run of adjacent rows for which changed(place) holds.
    template <class Changed>
    void signalChangedRuns(Changed changed) {
        int runStart = -1;
        for (std::size_t i = 0; i <= shown_.size(); ++i) {
            const bool inRun = i < shown_.size() && changed(i);
            if (inRun && runStart < 0) {
                runStart = int(i);
            } else if (!inRun && runStart >= 0) {
                emit dataChanged(index(runStart), index(int(i) - 1));
                runStart = -1;
            }
        }
    }

    LiveQuery<Row>* query_ = nullptr;
    SharedRows<Row> rows_;
    RowChanges lastChanges_;
    std::vector<const Row*> shown_;  // rows of rows_, or of the delivery before while it is replaced
    Filter filter_;
    Arrangement arrangement_;
    Placement placement_;
    DisplayText displayText_;
};
