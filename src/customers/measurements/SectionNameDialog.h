#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a section name ("Create section", "Rename section"); the confirming button closes it only
// when the name is not blank.
class SectionNameDialog : public QDialog {
    Q_OBJECT
public:
    SectionNameDialog(const QString& title, const QString& name, const QString& confirmText, QWidget* parent);

    QString trimmedName() const;

private:
    QLineEdit* name_;
};
