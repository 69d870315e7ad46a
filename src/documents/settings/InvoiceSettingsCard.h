#pragma once

#include "documents/settings/InvoiceSettings.h"
#include "ui/theme/Card.h"

#include <QCoroTask>

class ProviderScope;
class QCheckBox;
class QPushButton;
class InvoiceSettingsTexts;
class StoredImageField;

// The settings card of the business and payment details that documents print. The form edits a copy
// of the settings and stores it with Save; only "Show due date on invoice" is stored at once. While
// the form holds no unsaved edits it follows every change of the stored settings. It keeps the card's
// object name: the theme draws cards by it.
class InvoiceSettingsCard : public Card {
    Q_OBJECT
public:
    InvoiceSettingsCard(ProviderScope& scope, QWidget* parent);

private:
    void buildForm();
    void follow(const InvoiceSettings& settings);
    void fillForm();
    void markDirty();
    // While a picked picture is stored on its worker, Save waits with the picture's button.
    void setStoring(StoredImageField* field, bool storing);
    void showQr();
    // The form's QR becomes the path ("" for none). A replaced file that only the form named goes at
    // once; one that the stored settings name goes when the form is saved without it.
    void replaceQr(const QString& path);

    void submitInvoiceSettingsForm();
    void toggleShowDueDate(bool value);
    QCoro::Task<> pickBankPaymentQr();
    void removePaymentQr();
    QCoro::Task<> pickBusinessLogo();

    ProviderScope& scope_;
    InvoiceSettings watched_;  // the stored settings as last told
    bool dirty_ = false;
    QString logoPath_;  // the form's values; "" for none
    QString qrPath_;
    QString qrError_;
    InvoiceSettingsTexts* texts_;
    StoredImageField* logo_ = nullptr;
    StoredImageField* qr_ = nullptr;
    QCheckBox* showDueDate_ = nullptr;
    QCheckBox* watermark_ = nullptr;
    QPushButton* save_ = nullptr;
};
