/*
 * Shows a line of text with a Cancel button for as long as a browser sign-in is waiting. It keeps
 * no state of its own: the shared wait object emits changed(), follow() asks it whether it still
 * waits, and the visibility follows. Cancel only tells the wait to stop; the notice then hides
 * through that same signal.
 */
#include "cloud/google/BrowserSignInNotice.h"

#include "cloud/google/BrowserSignInWait.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "ui/l10n/AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

BrowserSignInNotice::BrowserSignInNotice(QWidget* parent)
    : QWidget(parent), wait_(&desktopGoogleSignIn().browserWait()) {
    setObjectName(QStringLiteral("browserSignInNotice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(8);
    auto* text = new QLabel(pickText(parent,
                                     QStringLiteral("Waiting for you to finish signing in to Google in your web browser."),
                                     QStringLiteral("Menunggu anda selesaikan log masuk Google dalam pelayar web anda.")),
                            this);
    text->setObjectName(QStringLiteral("browserSignInText"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    auto* cancel = new QPushButton(pickText(parent, QStringLiteral("Cancel"), QStringLiteral("Batal")), this);
    cancel->setObjectName(QStringLiteral("browserSignInCancel"));
    // Keeps Enter in a surrounding dialog from pressing Cancel by way of Qt's auto-default.
    cancel->setAutoDefault(false);
    row->addWidget(cancel);

    connect(cancel, &QPushButton::clicked, this, [this] {
        // The QPointer turns null if the wait object is destroyed first, and the click then does
        // nothing.
        if (wait_) {
            wait_->cancel();
        }
    });
    connect(wait_, &BrowserSignInWait::changed, this, &BrowserSignInNotice::follow);
    // A sign-in may already be waiting when the notice is made, and no signal would come for that.
    follow();
}

void BrowserSignInNotice::follow() {
    setVisible(wait_ && wait_->isWaiting());
}
