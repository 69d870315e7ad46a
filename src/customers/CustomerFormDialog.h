#pragma once

#include <QDialog>

class CustomerFormFields;
class ProviderScope;
class QVBoxLayout;

// The frame both customer dialogs share: a title, the five fields and "Cancel" / "Save". Cancel closes
// without storing anything.
class CustomerFormDialog : public QDialog {
    Q_OBJECT
public:
    CustomerFormDialog(ProviderScope& scope, const QString& title, QWidget* parent);

protected:
    virtual void save() = 0;
    bool event(QEvent* event) override;

    ProviderScope& scope() const { return scope_; }
    CustomerFormFields* fields() const { return fields_; }
    // Places a widget between the title and the fields.
    void addAboveFields(QWidget* widget);

private:
    ProviderScope& scope_;
    CustomerFormFields* fields_;
    QVBoxLayout* layout_;
};
