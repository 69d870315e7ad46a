#include "orders/OrderCustomerPicker.h"

#include "data/CustomerSearch.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/MaterialIcons.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/AppTheme.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

OrderCustomerPicker::OrderCustomerPicker(ProviderScope& scope, bool malay, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), noMatch_(new QLabel(this)) {
    setObjectName(QStringLiteral("orderCustomerPicker"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto pick = [malay](const char* english, const char* malayText) {
        return QString::fromUtf8(malay ? malayText : english);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("customerPickerSearch"));
    search->setPlaceholderText(
        pick("Search by name, phone, email or address", "Cari ikut nama, telefon, emel atau alamat"));
    search->addAction(MaterialIcons::icon(QStringLiteral("search"), AppTheme::current().onSurfaceVariant),
                      QLineEdit::LeadingPosition);
    layout->addWidget(search);
    list_->setObjectName(QStringLiteral("customerPickerList"));
    layout->addWidget(list_, 1);
    noMatch_->setObjectName(QStringLiteral("customerPickerNoMatch"));
    noMatch_->setText(pick("No customers match your search.", "Tiada pelanggan sepadan dengan carian anda."));
    noMatch_->setAlignment(Qt::AlignCenter);
    layout->addWidget(noMatch_, 1);

    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
        trimmedQuery_ = text.trimmed();
        showMatches();
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        chosen_ = shown_[std::size_t(list_->row(item))];
        accept();
    });
    scope.read(customersRepositoryProvider)
        .watchAllCustomers(this)
        ->listen(
            [this](const SharedRows<Customer>& customers) {
                customers_ = customers.toVector();
                showMatches();
            },
            [](std::exception_ptr) {});
    showMatches();
}

QCoro::Task<std::optional<Customer>> OrderCustomerPicker::choose(ProviderScope& scope, QWidget* host) {
    QPointer<OrderCustomerPicker> picker(new OrderCustomerPicker(scope, isMalay(host), host));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet deletes itself once closed, so its answer is taken when it finishes.
    std::optional<Customer> chosen;
    connect(picker, &QDialog::finished, picker, [&chosen, picker] { chosen = picker->chosen(); });
    co_await openModal(picker);
    co_return chosen;
}

void OrderCustomerPicker::showMatches() {
    shown_ = filterCustomers(customers_, trimmedQuery_);
    list_->clear();
    for (const Customer& customer : shown_) {
        auto* item = new QListWidgetItem(customer.fullName + QLatin1Char('\n') + customer.phone, list_);
        item->setData(Qt::UserRole, QVariant::fromValue(qint64(customer.id)));
    }
    list_->setVisible(!shown_.empty());
    noMatch_->setVisible(shown_.empty());
}

void OrderCustomerPicker::showEvent(QShowEvent* event) {
    // Takes the full height of the program's window.
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        setGeometry(window->geometry());
    }
    QDialog::showEvent(event);
}
