/*
 * Serves the folders as a flat list with one fixed row in front. The row count, the lookup by row
 * and the lookup by value all share that offset of one and must change together.
 */
#include "cloud/backup/BackupFolderList.h"

BackupFolderList::BackupFolderList(std::vector<DriveFileSummary> folders, QObject* parent)
    : QAbstractListModel(parent), folders_(std::move(folders)) {}

int BackupFolderList::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent gives 0; with no folders the automatic row still
    // remains.
    return parent.isValid() ? 0 : int(folders_.size()) + 1;
}

QVariant BackupFolderList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (index.row() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("Auto-detect (recommended)");
        case subtitleRole:
            return QStringLiteral("Use the default folder resolution behavior.");
        case valueRole:
            return automatic;
        default:
            return {};
        }
    }
    // Row 3 reads folders_[2]; row 0 was answered above, so the subtraction cannot go below zero.
    const DriveFileSummary& folder = folders_[std::size_t(index.row() - 1)];
    switch (role) {
    case Qt::DisplayRole:
        return folder.name;
    case subtitleRole:
    case Qt::ToolTipRole:
        return QStringLiteral("ID: ") + folder.id;
    case valueRole:
        return folder.id;
    default:
        return {};
    }
}

int BackupFolderList::rowOf(const QString& value) const {
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        if (folders_[i].id == value) {
            return int(i) + 1;
        }
    }
    // Reached for the automatic value as well as for an id that is not listed.
    return 0;
}
