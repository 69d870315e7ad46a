#include "ui/widgets/SnackbarHost.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Between the message and the sides of a narrow window.
constexpr int sideMargin = 24;
// Between the message and the content above it, and below it.
constexpr int stripGap = 8;
constexpr int narrowestWidth = 288;
constexpr int widestWidth = 560;
constexpr int cornerRadius = 4;
const QColor background(0x32, 0x32, 0x32);

}  // namespace

SnackbarHost::SnackbarHost(QWidget* window)
    : QWidget(window), label_(new QLabel(this)), windowMargins_(window->contentsMargins()) {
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
        reserve(0);
        return;
    }
    const Message message = queue_.dequeue();
    label_->setText(message.text);
    place();
    raise();
    QWidget::show();
    timer_.start(message.durationMs);
}

// Bottom-centred in a strip of its own, as wide as the text needs within the window, wrapping when the
// text is longer.
void SnackbarHost::place() {
    const QWidget* window = parentWidget();
    const int available = std::max(0, window->width() - 2 * sideMargin);
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = label_->fontMetrics().horizontalAdvance(label_->text());
    const int wanted = textWidth + margins.left() + margins.right();
    const int width =
        std::clamp(wanted, std::min(narrowestWidth, available), std::min(widestWidth, available));
    const int height = layout()->totalHeightForWidth(width);
    setGeometry((window->width() - width) / 2, window->height() - stripGap - height, width, height);
    reserve(height + 2 * stripGap);
}

void SnackbarHost::reserve(int height) {
    QWidget* window = parentWidget();
    QMargins margins = windowMargins_;
    margins.setBottom(margins.bottom() + height);
    if (window->contentsMargins() == margins) {
        return;
    }
    window->setContentsMargins(margins);
    // The content moves at once, not after the next turn of the event loop, so nothing is drawn
    // under the message in between.
    if (window->layout()) {
        window->layout()->activate();
    }
}

void showSnackbar(const QWidget* context, const QString& text) {
    if (SnackbarHost* host = SnackbarHost::of(context)) {
        host->show(text);
    }
}
