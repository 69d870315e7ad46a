#pragma once

#include "app/errors/FeedbackCategory.h"
#include "ui/theme/Card.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The fields of the feedback form: category, message, contact and the diagnostics switch, with the
// captured stack trace in a collapsible section while diagnostics are included.
class FeedbackFormCard : public Card {
    Q_OBJECT
public:
    // An empty stack trace leaves the section out.
    FeedbackFormCard(const QString& displayedStackTrace, QWidget* parent);

    FeedbackCategory category() const;
    void setCategory(FeedbackCategory category);
    QString message() const;
    void setMessage(const QString& message);
    QString contact() const;
    void setContact(const QString& contact);
    bool includeDiagnostics() const;
    void setIncludeDiagnostics(bool include);

    // Checks the message only now, not while the user types: an empty one shows its error text
    // under the field and gives false.
    bool validate();

private:
    QLabel* addFieldLabel(const QString& text);
    void addStackTraceSection(const QString& stackTrace);

    QComboBox* category_;
    QPlainTextEdit* message_;
    QLabel* messageError_;
    QLineEdit* contact_;
    QCheckBox* diagnostics_;
    QWidget* stackTraceSection_ = nullptr;
};
