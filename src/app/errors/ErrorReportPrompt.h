#pragma once

#include <QDialog>

// Asks whether the user wants to describe a captured error in the feedback form. Accepted means
// "Open feedback form"; Cancel, Escape and a back request reject it.
class ErrorReportPrompt : public QDialog {
    Q_OBJECT
public:
    explicit ErrorReportPrompt(QWidget* parent);
};
