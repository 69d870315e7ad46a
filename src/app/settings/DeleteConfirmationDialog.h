#pragma once

#include <QDialog>

// The danger zone's question before an irreversible delete: accepted by "Delete", rejected by
// "Cancel" and by closing it.
class DeleteConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    DeleteConfirmationDialog(const QString& title, const QString& text, QWidget* parent);
};
