/*
 * Builds the window around the restartable application and translates keys, mouse presses and
 * closing into calls on it. Each action asks the restart scope for its current root and router, so
 * no pointer to them is kept across a restart, and a null router makes the action do nothing. Back
 * requests from the shortcut and the mouse meet in handleBackRequest, while Escape passes a
 * stricter check first. Placement is restored in the constructor and saved on closing through the
 * same preference store.
 */
#include "app/shell/MainWindow.h"

#include "app/shell/AppRestartScope.h"
#include "app/shell/AppStartupState.h"
#include "app/shell/QuickAddSheet.h"
#include "app/shell/RootApp.h"
#include "app/shell/WindowPlacement.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/TextFieldMenus.h"
#include "ui/widgets/SnackbarHost.h"

#include <QApplication>
#include <QCloseEvent>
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
    // Comes after the size calls because, with nothing saved, the restore only trims the size the
    // window already has.
    restoreWindowPlacement(*this, preferenceStore());
    setCentralWidget(restartScope_);
    // The snackbar host was created before the central widget was set, so it is raised to be drawn
    // above the pages.
    snackbars_->raise();

    // Only while the window itself is active: an open dialog, sheet or menu takes its keys for itself.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this), &QShortcut::activated, this,
            &MainWindow::handleBackRequest);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &MainWindow::closeTopPage);
    connect(new QShortcut(QKeySequence::New, this), &QShortcut::activated, this, &MainWindow::openQuickAdd);
    // A mouse press is delivered to the child widget under the pointer, so the window sees it
    // first only through a filter on the application.
    qApp->installEventFilter(this);
    qApp->installEventFilter(new TextFieldMenus(this));
    // Waits for the event loop, so the notice is not shown from inside the constructor.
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

Router* MainWindow::router() const {
    RootApp* root = restartScope_->rootApp();
    return root ? root->router() : nullptr;
}

bool MainWindow::handleBackRequest() {
    Router* shown = router();
    return shown && shown->handleBackRequest();
}

void MainWindow::closeTopPage() {
    // The home screen has nothing above it to close; leaving the program is for the explicit back
    // actions, so Escape never counts toward the double back press that exits.
    Router* shown = router();
    // A single page at "/support" still gets the back request; a single page at "/" does not.
    if (shown && (shown->pageCount() > 1 || shown->currentLocation() != QLatin1String("/"))) {
        shown->handleBackRequest();
    }
}

void MainWindow::openQuickAdd() {
    Router* shown = router();
    if (shown && isStartupDone(restartScope_->scope().read(appStartupProvider).state())) {
        startTask(showQuickAddSheet(restartScope_->scope(), shown->currentPage()));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveWindowPlacement(*this, preferenceStore());
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the presses of every window, and those in a separate dialog window pass
        // through. Here the press is consumed even if nothing handled the request.
        if (widget && widget->window() == this) {
            handleBackRequest();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
