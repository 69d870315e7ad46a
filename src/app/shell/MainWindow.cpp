#include "app/shell/MainWindow.h"

#include "app/shell/AppRestartScope.h"
#include "app/shell/RootApp.h"
#include "platform/Router.h"
#include "platform/SnackbarHost.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>

MainWindow::MainWindow() : restartScope_(new AppRestartScope(this)), snackbars_(new SnackbarHost(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tavrosel"));
    resize(1200, 800);
    setMinimumSize(900, 600);
    setCentralWidget(restartScope_);
    snackbars_->raise();

    // Only while the window itself is active: an open dialog takes Escape for itself.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::handleBackRequest);
    }
    qApp->installEventFilter(this);
}

bool MainWindow::handleBackRequest() {
    RootApp* root = restartScope_->rootApp();
    return root && root->router() && root->router()->handleBackRequest();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            handleBackRequest();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
