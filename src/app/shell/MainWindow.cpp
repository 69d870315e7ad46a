#include "app/shell/MainWindow.h"

#include "app/shell/AppRestartScope.h"
#include "app/shell/RootApp.h"
#include "platform/Router.h"
#include "platform/SnackbarHost.h"
#include "platform/core/PreferenceStore.h"
#include "ui/l10n/AppLocalizations.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

namespace {

// Longer than a snackbar's usual 4 seconds: it is said once only.
constexpr int preferencesNoticeMs = 10000;

}  // namespace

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
    QTimer::singleShot(0, this, &MainWindow::tellWhenPreferencesAreNotSaved);
}

void MainWindow::tellWhenPreferencesAreNotSaved() {
    if (preferenceStore().savesToFile()) {
        return;
    }
    const QWidget* context = restartScope_->rootApp();
    snackbars_->show(pickText(context,
                              QStringLiteral("Settings cannot be saved on this computer: changes last until "
                                             "Tavrosel closes."),
                              QStringLiteral("Tetapan tidak dapat disimpan pada komputer ini: perubahan kekal "
                                             "sehingga Tavrosel ditutup.")),
                     preferencesNoticeMs);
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
