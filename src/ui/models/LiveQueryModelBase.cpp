/*
 * Extends the role names inherited from Qt with one for the row's id.
 */
#include "ui/models/LiveQueryModelBase.h"

QHash<int, QByteArray> LiveQueryModelBase::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(idRole, QByteArrayLiteral("id"));
    return names;
}
