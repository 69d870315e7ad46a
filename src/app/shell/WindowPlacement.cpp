#include "app/shell/WindowPlacement.h"

#include "platform/core/AppError.h"
#include "platform/core/PreferenceStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include <algorithm>

namespace {

const QString placementKey = QStringLiteral("window_geometry");

// The screen's free area the window's own area may take, below the title bar the desktop puts above it.
QRect freeAreaFor(const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(&window);
    const int titleBarHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, &window);
    return screen->availableGeometry().adjusted(0, titleBarHeight, 0, 0);
}

// Qt brings back only a window that would be lost entirely: one larger than the screen it now opens
// on, or partly beyond its edge, is fitted into the screen's free area.
void keepOnScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const QRect placed = window.geometry();
    const QRect available = freeAreaFor(window);
    QRect fitted(placed.topLeft(), placed.size().boundedTo(available.size()));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    window.setGeometry(fitted);
}

}  // namespace

void restoreWindowPlacement(QWidget& window, const PreferenceStore& preferences) {
    const std::optional<QString> saved = preferences.getString(placementKey);
    if (saved && window.restoreGeometry(QByteArray::fromBase64(saved->toLatin1()))) {
        keepOnScreen(window);
        return;
    }
    // The first start on a small screen: the window's usual size would reach past its edge. The desktop
    // still chooses where it goes.
    window.resize(window.size().boundedTo(freeAreaFor(window).size()));
}

void saveWindowPlacement(const QWidget& window, PreferenceStore& preferences) {
    try {
        preferences.setString(placementKey, QString::fromLatin1(window.saveGeometry().toBase64()));
    } catch (const AppError& error) {
        qWarning("The window's place was not saved: %s", qUtf8Printable(error.text()));
    }
}
