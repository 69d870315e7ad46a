#pragma once

#include <QAbstractListModel>

// The first rows of a list model, a page more each time its view scrolls to the end: a view of a long
// list lays out (and measures) only the rows the user has scrolled through. Row i here is row i of the
// source. Follows the source's rows inserted, removed and changed, and its resets.
class RowPagesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // Who asks for the next page: the view, as it scrolls to the end of its rows, or its owner with
    // showMore, for a view that scrolls with the page around it (its own end is always in its view).
    enum class Paging { byView, byOwner };

    RowPagesModel(QAbstractItemModel* source, int pageRows, QObject* parent, Paging paging = Paging::byView);

    bool hasMore() const { return shown_ < source_->rowCount(); }
    void showMore();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // A page more is shown, asked for by the view or the owner; not sent for rows the source inserts.
    void pageShown();

private:
    void beginInserting(int first, int last);
    void endInserting();
    void beginRemoving(int first, int last);
    void endRemoving();
    void forward(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    // Shows rows up to the allowed count, for when the source has them.
    void fill();

    QAbstractItemModel* source_;
    int pageRows_;
    Paging paging_;
    int allowed_;     // how many rows may be shown: whole pages, or more after insertions among them
    int shown_ = 0;   // always min(allowed_, the source's rows) between the source's changes
    int pending_ = 0;  // rows being inserted or removed here
};
