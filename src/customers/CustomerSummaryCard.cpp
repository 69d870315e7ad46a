/*
 * Fills one card from two independent sources. A live query over all customers supplies the
 * contact lines and decides, through showCustomer, whether the card is visible; setDetailData,
 * called by the owner, supplies the counts and the balance. The two may come in any order, since
 * they write different labels. The labels are made once in the constructor, and later deliveries
 * change just their texts and visibility.
 */
#include "customers/CustomerSummaryCard.h"

#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/DocumentFormatting.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* line(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    // Lets the user select and copy values such as the phone number or address.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Scales the point size, so the font must be sized in points; a scale of 1.3 turns 10 points into
// 13.
QFont bold(QFont font, qreal scale = 1) {
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// No text, an empty one and one of only spaces all give "-"; other text comes back trimmed.
QString orDash(const std::optional<QString>& text) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? QStringLiteral("-") : trimmed;
}

// A label in bold over a number, one third of the row.
QLabel* countTile(QGridLayout* row, int column, const QString& caption, const char* objectName,
                  QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setFont(bold(label->font()));
    label->setWordWrap(true);
    // Room for two lines and 2 pixels more: a line spacing of 16 gives 34. It is measured after
    // the bold font is set, since the metrics depend on it.
    label->setMaximumHeight(2 * label->fontMetrics().lineSpacing() + 2);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* number = line(objectName, parent);
    number->setAlignment(Qt::AlignHCenter);
    number->setText(QStringLiteral("0"));
    row->addWidget(label, 0, column);
    row->addWidget(number, 1, column);
    // The same stretch in each column shares the width evenly.
    row->setColumnStretch(column, 1);
    return number;
}

}  // namespace

CustomerSummaryCard::CustomerSummaryCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent)
    : Card(parent),
      customerId_(customerId),
      name_(line("summaryName", this)),
      since_(line("summarySince", this)),
      phone_(line("summaryPhone", this)),
      email_(line("summaryEmail", this)),
      address_(line("summaryAddress", this)),
      notes_(line("summaryNotes", this)) {
    QVBoxLayout* layout = column();
    name_->setFont(bold(name_->font(), 1.3));
    since_->setProperty("role", QStringLiteral("caption"));
    for (QLabel* label : {name_, since_, phone_, email_, address_, notes_}) {
        layout->addWidget(label);
    }

    auto* counts = new QGridLayout;
    counts->setContentsMargins(0, 12, 0, 12);
    profileCount_ =
        countTile(counts, 0, pickText(parent, QStringLiteral("Profiles"), QStringLiteral("Profil")),
                  "summaryProfileCount", this);
    orderCount_ = countTile(counts, 1, pickText(parent, QStringLiteral("Orders"), QStringLiteral("Tempahan")),
                            "summaryOrderCount", this);
    activeCount_ = countTile(counts, 2, pickText(parent, QStringLiteral("Active"), QStringLiteral("Aktif")),
                             "summaryActiveCount", this);
    layout->addLayout(counts);

    auto* outstandingCaption =
        new QLabel(pickText(parent, QStringLiteral("Outstanding"), QStringLiteral("Baki tertunggak")), this);
    outstandingCaption->setFont(bold(outstandingCaption->font()));
    layout->addWidget(outstandingCaption);
    outstanding_ = line("summaryOutstanding", this);
    layout->addWidget(outstanding_);
    // Needs the count and balance labels created above, and gives the balance its first text.
    setDetailData(std::nullopt);

    // Hidden until a delivery contains the customer. This stands before listen so that it cannot
    // undo what a delivery shows.
    hide();
    LiveQuery<Customer>* customers = scope.read(customersRepositoryProvider).watchAllCustomers(this);
    // A read error is handled like an empty list, which hides the card.
    customers->listen([this](const SharedRows<Customer>& rows) { showCustomer(rows); },
                      [this](std::exception_ptr) { showCustomer({}); });
}

void CustomerSummaryCard::showCustomer(const SharedRows<Customer>& customers) {
    const auto found = std::find_if(customers.begin(), customers.end(),
                                    [this](const Customer& customer) { return customer.id == customerId_; });
    setVisible(found != customers.end());
    // The labels keep their old texts behind the hidden card; they are written again before it
    // matters, when the customer is next found.
    if (found == customers.end()) {
        return;
    }
    const Customer& customer = *found;
    const auto text = [this](const char* english, const char* malay) {
        return pickText(this, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    name_->setText(customer.fullName);
    since_->setText(text("Customer since ", "Pelanggan sejak ") + isoDateText(customer.createdAt));
    phone_->setText(text("Phone", "Telefon") + QStringLiteral(": ") + customer.phone);
    email_->setText(text("Email", "Emel") + QStringLiteral(": ") + orDash(customer.email));
    address_->setText(text("Address", "Alamat") + QStringLiteral(": ") + orDash(customer.address));
    const QString notes = customer.notes.value_or(QString()).trimmed();
    // Blank notes hide the whole line, where a blank email or address shows a dash.
    notes_->setVisible(!notes.isEmpty());
    notes_->setText(text("Notes", "Nota") + QStringLiteral(": ") + notes);
}

void CustomerSummaryCard::setDetailData(const std::optional<CustomerDetailData>& data) {
    // The order count takes in every order delivered, and the active count is worked out from the
    // same list, so the two belong to the same state.
    const CustomerDetailData shown = data.value_or(CustomerDetailData{});
    profileCount_->setText(QString::number(shown.profiles.size()));
    orderCount_->setText(QString::number(shown.orders.size()));
    activeCount_->setText(QString::number(activeOrderCount(shown.orders)));
    outstanding_->setText(formatRinggit(customerOutstandingBalance(shown)));
}
