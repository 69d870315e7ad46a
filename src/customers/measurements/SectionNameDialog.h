#pragma once

#include <QCoroTask>
#include <QDialog>

#include <optional>

class QLineEdit;

// Asks for a section name ("Create section", "Rename section"); the confirming button closes it only
// when the name is not blank.
class SectionNameDialog : public QDialog {
    Q_OBJECT
public:
    // The trimmed name, none when cancelled or closed otherwise.
    static QCoro::Task<std::optional<QString>> ask(QWidget* host, QString title, QString name,
                                                   QString confirmText);

private:
    SectionNameDialog(const QString& title, const QString& name, const QString& confirmText, QWidget* parent);

    QString trimmedName() const;

    QLineEdit* name_;
};
