#include "app/shell/StartupScreen.h"

#include "app/shell/AppStartupState.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"
#include "ui/widgets/BrandLogo.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

StartupScreen::StartupScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startupScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch();

    auto* logo = new BrandLogo(this);
    logo->setFixedSize(160, 160);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);

    auto* text = new QLabel(pickText(this, QStringLiteral("Starting Tavrosel…"), QStringLiteral("Memulakan Tavrosel…")),
                            this);
    text->setObjectName(QStringLiteral("startupText"));
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addSpacing(24);

    auto* spinner = new QProgressBar(this);
    spinner->setObjectName(QStringLiteral("startupSpinner"));
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(160);
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    layout->addStretch();

    scope.listen(appStartupProvider, this, std::function<void(AppStartupNotifier&)>([this](AppStartupNotifier& n) {
                     leaveWhenReady(isStartupDone(n.state()) || n.state().hasError());
                 }));
}

void StartupScreen::leaveWhenReady(bool doneOrFailed) {
    if (!doneOrFailed || leaving_) {
        return;
    }
    leaving_ = true;
    // After the current frame, and only while this screen is still shown.
    QTimer::singleShot(0, this, [this] { goHome(this); });
}
