#pragma once

#include "cloud/drive/DriveFileSummary.h"

#include <QAbstractListModel>

#include <vector>

// The choices of the backup folder dialog: the automatic choice first, then the candidate folders in
// the order given. Titles are the display text, subtitles the tool tip role; the value is the user role.
class BackupFolderList : public QAbstractListModel {
    Q_OBJECT
public:
    static inline const QString automatic = QStringLiteral("__auto__");
    static constexpr int valueRole = Qt::UserRole;
    static constexpr int subtitleRole = Qt::UserRole + 1;

    BackupFolderList(std::vector<DriveFileSummary> folders, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The row of the value; the automatic choice for a value not listed.
    int rowOf(const QString& value) const;

private:
    std::vector<DriveFileSummary> folders_;
};
