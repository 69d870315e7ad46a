#pragma once

#include <QDialog>

class CustomerFormFields;
class ProviderScope;
class QLabel;

// The frame both customer dialogs share: a title, a red error line (hidden while empty), the five
// fields and "Cancel" / "Save". Cancel closes without storing anything.
class CustomerFormDialog : public QDialog {
    Q_OBJECT
public:
    CustomerFormDialog(ProviderScope& scope, const QString& title, QWidget* parent);

protected:
    virtual void save() = 0;

    ProviderScope& scope() const { return scope_; }
    CustomerFormFields* fields() const { return fields_; }
    void showError(const QString& text);
    void clearError();

private:
    ProviderScope& scope_;
    CustomerFormFields* fields_;
    QLabel* error_;
};
