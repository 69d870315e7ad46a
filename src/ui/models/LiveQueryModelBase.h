#pragma once

#include <QAbstractListModel>

// The part of LiveQueryModel that is not about its row type (see LiveQueryModel.h).
class LiveQueryModelBase : public QAbstractListModel {
    Q_OBJECT
public:
    // The row's id, a qint64.
    static constexpr int idRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

    // Whether the last run of the query failed: the list shows no rows then, and must say why
    // rather than look empty.
    bool readFailed() const { return readFailed_; }
    // Whether the query has delivered (or failed) yet: until then its rows are not known, which a page
    // must not show as none.
    bool hasDelivered() const { return delivered_; }

signals:
    // The rows shown are up to date with a delivery or a new filter; sent after the row signals.
    void updated();

protected:
    bool readFailed_ = false;
    bool delivered_ = false;
};
