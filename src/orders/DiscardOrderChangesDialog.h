#pragma once

#include <QCoroTask>
#include <QDialog>

// "Discard changes?": "Keep editing" answers false, "Discard" true; closing it otherwise counts as false.
class DiscardOrderChangesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DiscardOrderChangesDialog(QWidget* parent);

    static QCoro::Task<bool> ask(QWidget* host);
};
