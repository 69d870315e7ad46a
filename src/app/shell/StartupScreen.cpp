#include "app/shell/StartupScreen.h"

#include "app/shell/AppStartupState.h"
#include "data/DatabaseProvider.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"
#include "ui/widgets/BrandLogo.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString reasonOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

}  // namespace

StartupScreen::StartupScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startupScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch();

    auto* logo = new BrandLogo(this);
    logo->setFixedSize(160, 160);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);

    text_ = new QLabel(pickText(this, QStringLiteral("Starting Tavrosel…"), QStringLiteral("Memulakan Tavrosel…")),
                       this);
    text_->setObjectName(QStringLiteral("startupText"));
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    layout->addSpacing(24);

    spinner_ = new QProgressBar(this);
    spinner_->setObjectName(QStringLiteral("startupSpinner"));
    spinner_->setRange(0, 0);
    spinner_->setTextVisible(false);
    spinner_->setFixedWidth(160);
    layout->addWidget(spinner_, 0, Qt::AlignHCenter);

    failure_ = new QLabel(this);
    failure_->setObjectName(QStringLiteral("startupFailure"));
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    failure_->setMaximumWidth(640);
    failure_->hide();
    layout->addWidget(failure_, 0, Qt::AlignHCenter);
    layout->addStretch();

    scope.listen(appStartupProvider, this,
                 std::function<void(AppStartupNotifier&)>([this, &scope](AppStartupNotifier& n) {
                     if (n.state().hasError()) {
                         showFailure(scope.read(databaseProvider).filePath(), n.state().error());
                     } else if (isStartupDone(n.state())) {
                         leaveWhenReady();
                     }
                 }));
}

void StartupScreen::leaveWhenReady() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // After the current frame, and only while this screen is still shown.
    QTimer::singleShot(0, this, [this] { goHome(this); });
}

void StartupScreen::showFailure(const QString& filePath, std::exception_ptr error) {
    text_->setText(pickText(this, QStringLiteral("Tavrosel cannot open its records"),
                            QStringLiteral("Tavrosel tidak dapat membuka rekodnya")));
    text_->setProperty("role", QStringLiteral("error"));
    text_->style()->unpolish(text_);
    text_->style()->polish(text_);
    spinner_->hide();
    QStringList lines;
    if (!filePath.isEmpty()) {
        lines << pickText(this, QStringLiteral("File: %1"), QStringLiteral("Fail: %1"))
                     .arg(QDir::toNativeSeparators(filePath));
    }
    lines << pickText(this, QStringLiteral("Reason: %1"), QStringLiteral("Sebab: %1")).arg(reasonOf(error))
          << QString()
          << pickText(this,
                      QStringLiteral("The file was left as it was. Close Tavrosel, then move or repair the file "
                                     "and start again."),
                      QStringLiteral("Fail itu dibiarkan seperti asal. Tutup Tavrosel, kemudian alihkan atau "
                                     "baiki fail itu dan mulakan semula."));
    failure_->setText(lines.join(QLatin1Char('\n')));
    failure_->show();
}
