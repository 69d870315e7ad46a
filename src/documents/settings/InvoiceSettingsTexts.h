#pragma once

#include "documents/settings/InvoiceSettings.h"

#include <QObject>

#include <vector>

class QBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The text fields of the invoice settings form, each bound to one text of InvoiceSettings. Fields are
// added where the card places them; edited() tells of the user's typing, never of fill().
class InvoiceSettingsTexts : public QObject {
    Q_OBJECT
public:
    using Field = QString InvoiceSettings::*;

    explicit InvoiceSettingsTexts(QWidget* form);

    // A one-line field under its label.
    void addLine(QBoxLayout* layout, Field field, const char* objectName, const QString& label);
    // A four-line field (Enter starts a new line) under its label, or with only a hint when the label
    // is empty.
    void addBlock(QBoxLayout* layout, Field field, const char* objectName, const QString& label,
                  const QString& hint = QString());

    void fill(const InvoiceSettings& settings);
    // The settings with every bound text replaced by its field's text, trimmed.
    InvoiceSettings trimmedInto(InvoiceSettings settings) const;

signals:
    void edited();

private:
    struct Binding {
        Field field;
        QLineEdit* line = nullptr;
        QPlainTextEdit* block = nullptr;
    };
    // A column for the field under its label (none when empty), added to the layout.
    QBoxLayout* labelled(QBoxLayout* layout, const QString& label);

    QWidget* form_;
    std::vector<Binding> bindings_;
    bool filling_ = false;
};
