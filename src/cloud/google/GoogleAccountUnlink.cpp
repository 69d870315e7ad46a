/*
 * Unlinks through the auth controller and speaks up only when the revocation was not confirmed.
 * The window and the message are fetched before the wait, and neither the context widget nor the
 * scope is touched after it.
 */
#include "cloud/google/GoogleAccountUnlink.h"

#include "cloud/google/GoogleAuthController.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>

QCoro::Task<> unlinkGoogleAccount(QWidget* context, ProviderScope& scope) {
    // The screens may be built anew once the link state changes; the window and its language stay.
    QPointer<QWidget> window(context->window());
    // Worded now, because pickText needs the context widget, which may be gone after the wait.
    const QString unconfirmed =
        pickText(context,
                 QStringLiteral("Unlinked on this computer, but Google could not confirm that it revoked Tavrosel's "
                                "access. You can remove it in your Google Account's security settings."),
                 QStringLiteral("Dinyahpaut pada komputer ini, tetapi Google tidak dapat mengesahkan bahawa akses "
                                "Tavrosel telah dibatalkan. Anda boleh membuangnya dalam tetapan keselamatan Akaun "
                                "Google anda."));
    const bool revoked = co_await scope.read(googleAuthProvider).unlink();
    // The QPointer is null once the window has been destroyed; the message is then dropped.
    if (!revoked && window) {
        showSnackbar(window, unconfirmed);
    }
}
