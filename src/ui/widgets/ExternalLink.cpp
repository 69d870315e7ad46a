/*
 * Awaits the launch and reports a failure on the widget it was asked from.
 */
#include "ui/widgets/ExternalLink.h"

#include "platform/UrlLauncher.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<bool> openExternalLink(QWidget* context, QUrl link, QString failureText) {
    // The widget may be deleted during the wait; the guarded pointer then becomes null and no
    // snackbar is shown.
    const QPointer<QWidget> shown(context);
    const bool opened = co_await urlLauncher().launch(std::move(link));
    if (!opened && shown && !failureText.isEmpty()) {
        showSnackbar(shown, failureText);
    }
    co_return opened;
}
