/*
 * Shows a leading part of a source model and narrows the source's change signals to that part. A
 * row insertion or removal arrives in two halves: the first works out how many shown rows it
 * touches, keeps that in pending_ and opens the matching begin call; the second adjusts shown_ and
 * closes it. allowed_ limits how far the shown part may grow, and fill brings shown_ up to that
 * limit when the source has the rows.
 */
#include "ui/models/RowPagesModel.h"

#include <algorithm>

RowPagesModel::RowPagesModel(QAbstractItemModel* source, int pageRows, QObject* parent, Paging paging)
    : QAbstractListModel(parent),
      source_(source),
      pageRows_(pageRows),
      paging_(paging),
      allowed_(pageRows),
      shown_(std::min(pageRows, source->rowCount())) {
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInserting(first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this, &RowPagesModel::endInserting);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoving(first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, &RowPagesModel::endRemoving);
    connect(source, &QAbstractItemModel::dataChanged, this, &RowPagesModel::forward);
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        // A reset drops the pages shown so far and starts again from the first. The counts change
        // between the begin and end calls, because views read the new row count when the reset
        // ends.
        allowed_ = pageRows_;
        shown_ = std::min(allowed_, source_->rowCount());
        endResetModel();
    });
}

int RowPagesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant RowPagesModel::data(const QModelIndex& index, int role) const {
    return index.isValid() ? source_->index(index.row(), 0).data(role) : QVariant();
}

Qt::ItemFlags RowPagesModel::flags(const QModelIndex& index) const {
    return index.isValid() ? source_->flags(source_->index(index.row(), 0)) : Qt::NoItemFlags;
}

bool RowPagesModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && paging_ == Paging::byView && hasMore();
}

void RowPagesModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent)) {
        showMore();
    }
}

void RowPagesModel::showMore() {
    if (hasMore()) {
        // More rows in the source mean that shown_ has reached allowed_, so this adds one page.
        // With pages of 20 and 45 source rows, 20 shown become 40, then 45 with 60 allowed.
        allowed_ = shown_ + pageRows_;
        fill();
        emit pageShown();
    }
}

void RowPagesModel::beginInserting(int first, int last) {
    // Rows among those shown push the rest down and are shown; rows at the end only while a page has room.
    const int count = last - first + 1;
    if (first < shown_) {
        pending_ = count;
        // Raising the limit keeps rows already shown from being pushed out: with 20 shown and 20
        // allowed, 3 rows inserted at row 5 make both 23.
        allowed_ = std::max(allowed_, shown_ + count);
    } else if (first == shown_ && shown_ < allowed_) {
        // Only the free room is used: with 18 shown and 20 allowed, 5 rows appended to the source
        // add 2 here.
        pending_ = std::min(count, allowed_ - shown_);
    } else {
        // Zero tells endInserting that no begin call is open, so it must not send an end call.
        pending_ = 0;
        return;
    }
    beginInsertRows({}, first, first + pending_ - 1);
}

void RowPagesModel::endInserting() {
    if (pending_ > 0) {
        shown_ += std::exchange(pending_, 0);
        endInsertRows();
    }
}

void RowPagesModel::beginRemoving(int first, int last) {
    // Only the shown part of the range counts: with 20 shown, removing rows 15 to 30 gives min(30,
    // 19) - 15 + 1 = 5. allowed_ is left as it is, so endRemoving can refill the page from the
    // rows below.
    pending_ = first < shown_ ? std::min(last, shown_ - 1) - first + 1 : 0;
    if (pending_ > 0) {
        beginRemoveRows({}, first, first + pending_ - 1);
    }
}

void RowPagesModel::endRemoving() {
    if (pending_ > 0) {
        shown_ -= std::exchange(pending_, 0);
        endRemoveRows();
    }
    // Rows below the page move up into it.
    fill();
}

void RowPagesModel::forward(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    if (topLeft.row() < shown_) {
        emit dataChanged(index(topLeft.row()), index(std::min(bottomRight.row(), shown_ - 1)), roles);
    }
}

// Only ever adds rows at the end. It reads the source's row count, so it must run after the source
// has finished its change, not between the two halves.
void RowPagesModel::fill() {
    const int wanted = std::min(allowed_, source_->rowCount());
    if (wanted > shown_) {
        beginInsertRows({}, shown_, wanted - 1);
        shown_ = wanted;
        endInsertRows();
    }
}
