#pragma once

#include <QLabel>
#include <QQueue>
#include <QTimer>
#include <QWidget>

// Short messages at the bottom of the main window, shown one after another for 4 seconds each. While a
// message shows, the window lays its content out above it, so the message covers no control of any page
// (a dock, a floating button and the last rows of a list move up with the page). Lives on the window,
// not on a page, so a message survives a change of route.
class SnackbarHost : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultDurationMs = 4000;

    explicit SnackbarHost(QWidget* window);

    // The host of the window that holds the widget, or of the window that owns that one (a dialog's
    // parent window); nullptr when there is none.
    static SnackbarHost* of(const QWidget* widget);

    // Shows the message now, or after the ones already waiting.
    void show(const QString& text, int durationMs = defaultDurationMs);
    // Hides the message on screen and shows the next waiting one, if any.
    void hideCurrent();
    // The text on screen now, empty when none.
    QString currentText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Message {
        QString text;
        int durationMs;
    };
    void showNext();
    void place();
    // Leaves the window's content this much room at the bottom.
    void reserve(int height);

    QLabel* label_;
    QTimer timer_;
    QQueue<Message> queue_;
    QMargins windowMargins_;
};

// Shows a message on the window of the widget; does nothing when that window has no host.
void showSnackbar(const QWidget* context, const QString& text);
