/*
 * Lets the user pick one customer from a live list narrowed by a search text. Deliveries, read
 * failures and typing each update the stored state (customers_, readFailed_, trimmedQuery_) and
 * then call showMatches, which rebuilds what is visible from it. chooseRow turns a row number into
 * a Customer and accepts the dialog; choose hands that customer to the caller once the dialog has
 * closed. Rows of list_ and entries of shown_ stand in the same order, and the lookup by row
 * depends on it.
 */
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

OrderCustomerPicker::OrderCustomerPicker(ProviderScope& scope, bool malay, QWidget* parent)
    : QDialog(parent), search_(new QLineEdit(this)), list_(new QListWidget(this)), noMatch_(new QLabel(this)), readFailure_(makeReadFailureLine(this)) {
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
    search_->setObjectName(QStringLiteral("customerPickerSearch"));
    search_->setPlaceholderText(
        pick("Search by name, phone, email or address", "Cari ikut nama, telefon, emel atau alamat"));
    search_->addAction(MaterialIcons::icon(QStringLiteral("search"), AppTheme::current().onSurfaceVariant),
                      QLineEdit::LeadingPosition);
    addFindShortcut(search_);
    // Key presses in the search field pass through eventFilter first, which takes Down for the
    // list.
    search_->installEventFilter(this);
    layout->addWidget(search_);
    // Typing as the picker opens searches.
    search_->setFocus();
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

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        trimmedQuery_ = text.trimmed();
        showMatches();
    });
    // Enter in the search field chooses the highlighted match; Enter or a click on a row chooses that row.
    connect(search_, &QLineEdit::returnPressed, this, [this] { chooseRow(list_->currentRow()); });
    // Both signals have the same signature, so one loop connects them. A single user action can
    // raise both, for instance a double click; chooseRow ignores the second.
    for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated}) {
        connect(list_, signal, this, [this](QListWidgetItem* item) { chooseRow(list_->row(item)); });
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
                // The old rows go too, so a failed read shows only the failure line. A later
                // delivery resets readFailed_ and brings the list back.
                customers_.clear();
                readFailed_ = true;
                showMatches();
            });
    // Settles which of the list and the two labels is visible without waiting for a delivery.
    showMatches();
}

QCoro::Task<std::optional<Customer>> OrderCustomerPicker::choose(ProviderScope& scope, QWidget* host) {
    QPointer<OrderCustomerPicker> picker(new OrderCustomerPicker(scope, isMalay(host), host));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet deletes itself once closed, so its answer is taken when it finishes.
    std::optional<Customer> chosen;
    // The lambda writes into a local of this coroutine, which stays alive because the coroutine is
    // suspended in openModal until the dialog is done.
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
    // A rebuild always moves the highlight back to the first match, so Enter in the search field
    // has a row to choose. With no match currentRow() is -1, which chooseRow rejects.
    if (!shown_.empty()) {
        list_->setCurrentRow(0);
    }
    list_->setVisible(!shown_.empty());
    noMatch_->setVisible(shown_.empty() && !readFailed_);
    readFailure_->setVisible(readFailed_);
}

// Takes only the first valid choice: once chosen_ is set, further signals change nothing and
// accept() is not called again.
void OrderCustomerPicker::chooseRow(int row) {
    if (!chosen_ && row >= 0 && std::size_t(row) < shown_.size()) {
        chosen_ = shown_[std::size_t(row)];
        accept();
    }
}

bool OrderCustomerPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && list_->isVisible()) {
        // The key is swallowed, so the first Down only moves the focus and the highlighted row
        // stays where it was; the next Down moves the highlight.
        list_->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OrderCustomerPicker::showEvent(QShowEvent* event) {
    // Centred over the program's window, most of its height.
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect area = window->geometry();
        // At most 560 wide, with 24 left free on each side of a narrow window. A window of 1000 by
        // 800 gives 560 by 640; one 500 wide gives 452.
        const QSize size(std::min(560, area.width() - 48), area.height() * 4 / 5);
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    QDialog::showEvent(event);
}
