#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// One labelled measurement entry: the text field, an optional unit suffix after it and a line for
// an inline error under it. The editor moves the same inputs between its layouts, so typed text stays.
class MeasurementInput : public QWidget {
    Q_OBJECT
public:
    MeasurementInput(const QString& fieldId, const QString& label, bool showsUnit, QWidget* parent);

    QLineEdit* lineEdit() const { return edit_; }
    QString text() const;
    void setText(const QString& text);
    // Empty text hides the suffix; text fields never show one.
    void setUnitSuffix(const QString& suffix);
    // Empty text clears the error.
    void setError(const QString& error);

private:
    QLineEdit* edit_;
    QLabel* suffix_;
    QLabel* error_;
    bool showsUnit_;
};
