#pragma once

#include "cloud/drive/DriveFileSummary.h"

#include <QDialog>

#include <vector>

class QListView;

// "Select backup folder": the automatic choice and the candidate folders as radio entries. Apply
// accepts with the chosen value; Cancel and Escape close without one.
class BackupFolderDialog : public QDialog {
    Q_OBJECT
public:
    BackupFolderDialog(std::vector<DriveFileSummary> folders, const QString& selected, QWidget* parent);

    QString selectedValue() const;

private:
    QListView* list_;
};
