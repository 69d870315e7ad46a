/*
 * Lays out the folder choices as a single-selection list with one entry preselected, above Cancel
 * and Apply. The list model supplies both the row to preselect and the value read back, so the
 * dialog keeps no choice of its own.
 */
#include "cloud/backup/BackupFolderDialog.h"

#include "cloud/backup/BackupFolderList.h"
#include "ui/models/RadioEntryDelegate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

BackupFolderDialog::BackupFolderDialog(std::vector<DriveFileSummary> folders, const QString& selected, QWidget* parent)
    : QDialog(parent), list_(new QListView(this)) {
    setObjectName(QStringLiteral("backupFolderDialog"));
    setWindowTitle(QStringLiteral("Select backup folder"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Select backup folder"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title);

    // The list view is the model's parent, so the model is destroyed with it.
    auto* choices = new BackupFolderList(std::move(folders), list_);
    list_->setObjectName(QStringLiteral("backupFolderChoices"));
    list_->setModel(choices);
    list_->setItemDelegate(new RadioEntryDelegate(BackupFolderList::subtitleRole, list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMouseTracking(true);
    list_->setFrameShape(QFrame::NoFrame);
    // Needs the model to be set already, since the index belongs to it. A folder that is no longer
    // listed selects row 0, the automatic choice.
    list_->setCurrentIndex(choices->index(choices->rowOf(selected)));
    layout->addWidget(list_, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("applyBackupFolder"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 420);
}

// Reads the current row whether or not the dialog was accepted, so the caller must check the
// dialog's result first. The automatic row gives "__auto__".
QString BackupFolderDialog::selectedValue() const {
    return list_->currentIndex().data(BackupFolderList::valueRole).toString();
}
