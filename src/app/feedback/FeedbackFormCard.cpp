/*
 * Builds the feedback form from top to bottom in its constructor and gives the owner plain getters
 * and setters over the widgets, which hold the only copy of the values. The category travels
 * through the combo box as an int in the item data, so the translated labels play no part in
 * reading it back. Signals keep the stack trace section in step with the diagnostics box, also
 * when the owner sets that box from code. The message is checked only when the owner calls
 * validate().
 */
#include "app/feedback/FeedbackFormCard.h"

#include "app/feedback/FeedbackCategoryLabel.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/MultiLineField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets the order in the combo box; a category left out here could not be picked, and setCategory
// would find no item for it.
constexpr FeedbackCategory categoriesInOrder[] = {FeedbackCategory::general, FeedbackCategory::bug,
                                                  FeedbackCategory::featureRequest};

QFont smallerFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

}  // namespace

FeedbackFormCard::FeedbackFormCard(const QString& displayedStackTrace, QWidget* parent)
    : Card(parent),
      category_(new QComboBox(this)),
      message_(new MultiLineField(this)),
      messageError_(new QLabel(this)),
      contact_(new QLineEdit(this)),
      diagnostics_(new QCheckBox(this)) {
    const bool malay = isMalay(parent);

    addFieldLabel(pickText(parent, QStringLiteral("Category"), QStringLiteral("Kategori")));
    category_->setObjectName(QStringLiteral("feedbackCategory"));
    for (FeedbackCategory category : categoriesInOrder) {
        category_->addItem(feedbackCategoryLabel(category, malay), int(category));
    }
    addWidget(category_);

    addFieldLabel(pickText(parent, QStringLiteral("Message"), QStringLiteral("Mesej")));
    message_->setObjectName(QStringLiteral("feedbackMessage"));
    message_->setPlaceholderText(pickText(
        parent, QStringLiteral("Tell us what happened, what you expected, and steps to reproduce."),
        QStringLiteral("Terangkan apa yang berlaku, apa yang anda jangka, dan langkah untuk ulang isu.")));
    // The field takes between 6 and 12 lines of text, plus its frame, document margin and 12 more
    // pixels. With a line spacing of 16, a frame width of 1 and a margin of 4, the extra is 2 * (1
    // + 4) + 12 = 22, which gives 118 to 214 pixels.
    const int lineHeight = message_->fontMetrics().lineSpacing();
    const int frame = 2 * (message_->frameWidth() + int(message_->document()->documentMargin())) + 12;
    message_->setMinimumHeight(6 * lineHeight + frame);
    message_->setMaximumHeight(12 * lineHeight + frame);
    addWidget(message_);
    messageError_->setObjectName(QStringLiteral("feedbackMessageError"));
    messageError_->setProperty("role", QStringLiteral("error"));
    messageError_->setText(pickText(parent, QStringLiteral("Please enter a message before sending."),
                                    QStringLiteral("Sila isi mesej sebelum hantar.")));
    // Its text is set once and stays; validate() only shows or hides the label.
    messageError_->hide();
    addWidget(messageError_);

    addFieldLabel(pickText(parent, QStringLiteral("Contact info (optional)"),
                           QStringLiteral("Maklumat untuk dihubungi (optional)")));
    contact_->setObjectName(QStringLiteral("feedbackContact"));
    contact_->setPlaceholderText(
        pickText(parent, QStringLiteral("Email or phone in case we need clarification."),
                 QStringLiteral("Emel atau nombor telefon jika kami perlukan penjelasan.")));
    addWidget(contact_);

    diagnostics_->setObjectName(QStringLiteral("feedbackDiagnostics"));
    diagnostics_->setText(pickText(parent, QStringLiteral("Include technical diagnostics"),
                                   QStringLiteral("Sertakan diagnostik teknikal")));
    diagnostics_->setChecked(true);
    addWidget(diagnostics_);
    QLabel* subtitle = addText(pickText(
        parent,
        QStringLiteral("Includes app version, device platform, and error details (no customer/order data)."),
        QStringLiteral("Termasuk versi app, platform peranti, dan butiran ralat (tanpa data "
                       "pelanggan/tempahan).")));
    subtitle->setFont(smallerFont(subtitle->font()));

    if (!displayedStackTrace.isEmpty()) {
        addStackTraceSection(displayedStackTrace);
        // Connected only once the section exists, since the pointer stays null without a trace.
        // The box is already checked at this point and the section is not hidden, so the two agree
        // before the first toggle.
        connect(diagnostics_, &QCheckBox::toggled, stackTraceSection_, &QWidget::setVisible);
    }
}

FeedbackCategory FeedbackFormCard::category() const {
    return static_cast<FeedbackCategory>(category_->currentData().toInt());
}

void FeedbackFormCard::setCategory(FeedbackCategory category) {
    // findData gives -1 for a value with no item, which clears the selection.
    category_->setCurrentIndex(category_->findData(int(category)));
}

QString FeedbackFormCard::message() const { return message_->toPlainText(); }

void FeedbackFormCard::setMessage(const QString& message) { message_->setPlainText(message); }

QString FeedbackFormCard::contact() const { return contact_->text(); }

void FeedbackFormCard::setContact(const QString& contact) { contact_->setText(contact); }

bool FeedbackFormCard::includeDiagnostics() const { return diagnostics_->isChecked(); }

void FeedbackFormCard::setIncludeDiagnostics(bool include) { diagnostics_->setChecked(include); }

bool FeedbackFormCard::validate() {
    // A message of only spaces or line breaks counts as empty. A later valid call hides the error
    // again.
    const bool valid = !message().trimmed().isEmpty();
    messageError_->setVisible(!valid);
    return valid;
}

QLabel* FeedbackFormCard::addFieldLabel(const QString& text) {
    auto* label = new QLabel(text, this);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    addWidget(label);
    return label;
}

void FeedbackFormCard::addStackTraceSection(const QString& stackTrace) {
    stackTraceSection_ = new QWidget(this);
    stackTraceSection_->setObjectName(QStringLiteral("feedbackStackTraceSection"));
    auto* layout = new QVBoxLayout(stackTraceSection_);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* toggle = new QToolButton(stackTraceSection_);
    toggle->setObjectName(QStringLiteral("feedbackStackTraceToggle"));
    toggle->setText(pickText(this, QStringLiteral("Captured stack trace"),
                             QStringLiteral("Stack trace yang direkod")));
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setCheckable(true);
    toggle->setAutoRaise(true);
    layout->addWidget(toggle);

    auto* text = new QLabel(stackTrace, stackTraceSection_);
    text->setObjectName(QStringLiteral("feedbackStackTrace"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    text->setFont(smallerFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)));
    // Starts folded to match the right arrow and the unchecked button, because toggled fires only
    // on a change.
    text->hide();
    layout->addWidget(text);

    // The label is the context object, so the connection ends with it and the lambda does not run
    // with a dead text pointer.
    connect(toggle, &QToolButton::toggled, text, [toggle, text](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        text->setVisible(open);
    });
    addWidget(stackTraceSection_);
}
