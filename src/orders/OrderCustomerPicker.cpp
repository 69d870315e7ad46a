#include "orders/OrderCustomerPicker.h"

#include "data/CustomerSearch.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/MaterialIcons.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ReadFailureLine.h"
#include "ui/widgets/FindShortcut.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

OrderCustomerPicker::OrderCustomerPicker(ProviderScope& scope, bool malay, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), noMatch_(new QLabel(this)), readFailure_(makeReadFailureLine(this)) {
    setObjectName(QStringLiteral("orderCustomerPicker"));
    auto pick = [malay](const char* english, const char* malayText) {
        return QString::fromUtf8(malay ? malayText : english);
    };
    setWindowTitle(pick("Choose a customer", "Pilih pelanggan"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("customerPickerTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title);
    auto* search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("customerPickerSearch"));
    search->setPlaceholderText(
        pick("Search by name, phone, email or address", "Cari ikut nama, telefon, emel atau alamat"));
    search->addAction(MaterialIcons::icon(QStringLiteral("search"), AppTheme::current().onSurfaceVariant),
                      QLineEdit::LeadingPosition);
    addFindShortcut(search);
    layout->addWidget(search);
    list_->setObjectName(QStringLiteral("customerPickerList"));
    list_->setProperty("separatedRows", true);
    layout->addWidget(list_, 1);
    noMatch_->setObjectName(QStringLiteral("customerPickerNoMatch"));
    noMatch_->setText(pick("No customers match your search.", "Tiada pelanggan sepadan dengan carian anda."));
    noMatch_->setAlignment(Qt::AlignCenter);
    layout->addWidget(noMatch_, 1);
    layout->addWidget(readFailure_, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(pick("Cancel", "Batal"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("customerPickerCancel"));
    // Enter belongs to the search and the list, never to Cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
        trimmedQuery_ = text.trimmed();
        showMatches();
    });
    // Enter in the search field goes on to the first match; Enter or a click on a row chooses it.
    connect(search, &QLineEdit::returnPressed, this, [this] {
        if (list_->count() > 0) {
            list_->setCurrentRow(0);
            list_->setFocus();
        }
    });
    for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated}) {
        connect(list_, signal, this, [this](QListWidgetItem* item) {
            if (!chosen_) {
                chosen_ = shown_[std::size_t(list_->row(item))];
                accept();
            }
        });
    }
    scope.read(customersRepositoryProvider)
        .watchAllCustomers(this)
        ->listen(
            [this](const SharedRows<Customer>& customers) {
                customers_ = customers.toVector();
                readFailed_ = false;
                showMatches();
            },
            [this](std::exception_ptr) {
                customers_.clear();
                readFailed_ = true;
                showMatches();
            });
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
    noMatch_->setVisible(shown_.empty() && !readFailed_);
    readFailure_->setVisible(readFailed_);
}

void OrderCustomerPicker::showEvent(QShowEvent* event) {
    // Centred over the program's window, most of its height.
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect area = window->geometry();
        const QSize size(std::min(560, area.width() - 48), area.height() * 4 / 5);
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    QDialog::showEvent(event);
}
