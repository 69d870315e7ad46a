#include "ui/widgets/SnackbarHost.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int windowMargin = 24;
constexpr int barGap = 8;
constexpr int narrowestWidth = 288;
constexpr int widestWidth = 560;
constexpr int cornerRadius = 4;
const QColor background(0x32, 0x32, 0x32);

}  // namespace

SnackbarHost::SnackbarHost(QWidget* window) : QWidget(window), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("snackbarHost"));
    label_->setObjectName(QStringLiteral("snackbarText"));
    label_->setTextFormat(Qt::PlainText);  // messages may carry names the user typed
    label_->setWordWrap(true);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(label_);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SnackbarHost::hideCurrent);
    window->installEventFilter(this);
    hide();
}

SnackbarHost* SnackbarHost::of(const QWidget* widget) {
    for (const QWidget* current = widget; current; current = current->window()->parentWidget()) {
        auto* host = current->window()->findChild<SnackbarHost*>(QString(), Qt::FindDirectChildrenOnly);
        if (host) {
            return host;
        }
    }
    return nullptr;
}

void SnackbarHost::show(const QString& text, int durationMs) {
    queue_.enqueue({text, durationMs});
    if (isHidden()) {
        showNext();
    }
}

void SnackbarHost::hideCurrent() {
    timer_.stop();
    showNext();
}

QString SnackbarHost::currentText() const {
    return isHidden() ? QString() : label_->text();
}

bool SnackbarHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SnackbarHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

void SnackbarHost::showNext() {
    if (queue_.isEmpty()) {
        hide();
        return;
    }
    const Message message = queue_.dequeue();
    label_->setText(message.text);
    place();
    raise();
    QWidget::show();
    timer_.start(message.durationMs);
}

// The lowest line a message may reach: above the window's bottom margin, and above every floating bar
// shown along the bottom (the dock), which marks itself with the property "keepsSnackbarsAbove".
int SnackbarHost::lowestBottom() const {
    const QWidget* window = parentWidget();
    int bottom = window->height() - windowMargin;
    for (const QWidget* bar : window->findChildren<QWidget*>()) {
        if (bar->property("keepsSnackbarsAbove").toBool() && bar->isVisible()) {
            bottom = std::min(bottom, bar->mapTo(window, QPoint(0, 0)).y() - barGap);
        }
    }
    return bottom;
}

// Bottom-centred, as wide as the text needs within the window, wrapping when the text is longer.
void SnackbarHost::place() {
    const QWidget* window = parentWidget();
    const int available = std::max(0, window->width() - 2 * windowMargin);
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = label_->fontMetrics().horizontalAdvance(label_->text());
    const int wanted = textWidth + margins.left() + margins.right();
    const int width =
        std::clamp(wanted, std::min(narrowestWidth, available), std::min(widestWidth, available));
    const int height = layout()->totalHeightForWidth(width);
    setGeometry((window->width() - width) / 2, lowestBottom() - height, width, height);
}

void showSnackbar(const QWidget* context, const QString& text) {
    if (SnackbarHost* host = SnackbarHost::of(context)) {
        host->show(text);
    }
}
