/*
 * Shows short messages one after another in a strip along the bottom of a window. Messages wait in
 * a queue while a single-shot timer runs for the current one; its timeout, or an early dismissal,
 * brings up the next or hides the strip. The host is a direct child of the window, which is how it
 * is found again, and it follows that window's resizes.
 */
#include "platform/SnackbarHost.h"

#include <QEvent>

namespace {

constexpr int bottomMargin = 24;

}  // namespace

SnackbarHost::SnackbarHost(QWidget* window) : QWidget(window), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("snackbarHost"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("SnackbarHost { background: #323232; border-radius: 4px; }"
                       "QLabel { color: white; padding: 12px 16px; }"));
    label_->setWordWrap(true);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SnackbarHost::showNext);
    window->installEventFilter(this);
    hide();
}

SnackbarHost* SnackbarHost::of(const QWidget* widget) {
    return widget ? widget->window()->findChild<SnackbarHost*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SnackbarHost::show(const QString& text, int durationMs) {
    queue_.enqueue({text, durationMs});
    // A running timer means a message is on screen, and its timeout will fetch this one in turn.
    if (!timer_.isActive()) {
        showNext();
    }
}

void SnackbarHost::hideCurrent() {
    timer_.stop();
    showNext();
}

QString SnackbarHost::currentText() const {
    return timer_.isActive() ? label_->text() : QString();
}

bool SnackbarHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SnackbarHost::showNext() {
    if (queue_.isEmpty()) {
        label_->clear();
        hide();
        return;
    }
    const Message next = queue_.dequeue();
    label_->setText(next.text);
    place();
    // Qualified because the two-argument show() hides the inherited one.
    QWidget::show();
    raise();
    timer_.start(next.durationMs);
}

void SnackbarHost::place() {
    const QWidget* window = parentWidget();
    // A window 400 wide gives 400 - 48 = 352; from 608 upwards the width stays at 560.
    const int width = qMin(window->width() - 2 * bottomMargin, 560);
    label_->setFixedWidth(qMax(width, 0));
    // Needs the fixed width first, since the height depends on where the text wraps.
    label_->adjustSize();
    resize(label_->size());
    move((window->width() - this->width()) / 2, window->height() - height() - bottomMargin);
}

void showSnackbar(const QWidget* context, const QString& text) {
    if (SnackbarHost* host = SnackbarHost::of(context)) {
        host->show(text);
    }
}
