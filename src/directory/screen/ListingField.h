#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// One field of the directory form: its label, a one-line or multi-line box with an outlined border,
// an optional hint, and the message of its check shown below it when a save finds it wrong.
class ListingField : public QWidget {
    Q_OBJECT

public:
    // The check answers the message to show, or an empty text when the value is fine.
    using Check = std::function<QString(const QString&)>;

    // `lines` 1 makes a one-line box; more makes a box of that many visible lines.
    ListingField(const QString& objectName, const QString& label, int lines, QWidget* parent);

    void setHint(const QString& hint);
    void setCheck(Check check) { check_ = std::move(check); }
    QString text() const;
    void setText(const QString& text);
    // Runs the check and shows or clears its message; true when the value is fine.
    bool validate();
    QLineEdit* lineEdit() const { return line_; }

signals:
    void textChanged(const QString& text);

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* block_ = nullptr;
    QLabel* message_;
    Check check_;
};

// A check that the value is not empty after removing surrounding blanks.
ListingField::Check notBlank(const QString& message);
