/*
 * Follows the start-up state and either leaves for home or turns into a failure page. The
 * constructor builds the widgets for both outcomes and hides the failure text and the close
 * button. The listener then picks the path: an error goes to showFailure, a finished start-up to
 * leaveWhenReady, and anything else leaves the waiting view alone. fitFailure sets the margins and
 * the text's height, and runs again on each resize because wrapping depends on the width.
 */
#include "app/shell/StartupScreen.h"

#include "app/shell/AppStartupState.h"
#include "data/DatabaseProvider.h"
#include "data/SchemaVersionError.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"
#include "ui/theme/FilledButton.h"
#include "ui/widgets/BrandLogo.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The failure's text keeps to a readable line length, centred in a wider window.
constexpr int failureWidth = 640;
constexpr int screenMargin = 24;

// The reason in the user's language where the program wrote it; the engine's own texts stay as they are.
QString reasonOf(std::exception_ptr error, bool malay) {
    // Rethrowing is the way to learn the type behind an exception_ptr. The handlers are tried from
    // the top, so the program's own error types come before the general std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const SchemaVersionError& e) {
        return e.localizedText(malay);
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
    layout->setContentsMargins(screenMargin, screenMargin, screenMargin, screenMargin);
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
    // An equal minimum and maximum of 0 makes Qt show a busy indicator instead of a percentage.
    spinner_->setRange(0, 0);
    spinner_->setTextVisible(false);
    spinner_->setFixedWidth(160);
    layout->addWidget(spinner_, 0, Qt::AlignHCenter);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    failure_ = new QLabel;
    failure_->setObjectName(QStringLiteral("startupFailure"));
    // Paths and error texts are shown literally; Qt would otherwise guess the format and could
    // read a "<" as markup.
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    failure_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    failureArea_ = new QScrollArea(this);
    failureArea_->setObjectName(QStringLiteral("startupFailureArea"));
    failureArea_->setWidget(failure_);
    // Lets the label follow the area's width, which word wrap needs as sideways scrolling is off.
    failureArea_->setWidgetResizable(true);
    failureArea_->setFrameShape(QFrame::NoFrame);
    failureArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    failureArea_->hide();
    // The stretch lets the area take spare height, up to the maximum that fitFailure sets.
    layout->addWidget(failureArea_, 1);

    close_ = new FilledButton(pickText(this, QStringLiteral("Close Tavrosel"), QStringLiteral("Tutup Tavrosel")),
                              QStringLiteral("close"), this);
    close_->setObjectName(QStringLiteral("startupClose"));
    // The screen's one action and it takes the focus: Enter presses it, as Space does.
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, [this] { window()->close(); });
    close_->hide();
    layout->addSpacing(16);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    layout->addStretch();

    scope.listen(appStartupProvider, this,
                 std::function<void(AppStartupNotifier&)>([this, &scope](AppStartupNotifier& n) {
                     // The error is tested first, so a failed start-up never reaches the branch
                     // that leaves.
                     if (n.state().hasError()) {
                         showFailure(scope.read(databaseProvider).filePath(), n.state().error());
                     } else if (isStartupDone(n.state())) {
                         leaveWhenReady();
                     }
                 }));
}

void StartupScreen::leaveWhenReady() {
    // The state may be reported more than once; the flag lets only one trip home be queued.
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
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes, so the label is unpolished and polished to pick up the new role.
    text_->style()->unpolish(text_);
    text_->style()->polish(text_);
    spinner_->hide();
    QStringList lines;
    // Without a path the line is left out, and the text begins with the reason.
    if (!filePath.isEmpty()) {
        lines << pickText(this, QStringLiteral("File: %1"), QStringLiteral("Fail: %1"))
                     .arg(QDir::toNativeSeparators(filePath));
    }
    lines << pickText(this, QStringLiteral("Reason: %1"), QStringLiteral("Sebab: %1")).arg(reasonOf(error, isMalay(this)))
          << QString()
          << pickText(this,
                      QStringLiteral("The file was left as it was. Close Tavrosel, then move or repair the file "
                                     "and start again."),
                      QStringLiteral("Fail itu dibiarkan seperti asal. Tutup Tavrosel, kemudian alihkan atau "
                                     "baiki fail itu dan mulakan semula."));
    failure_->setText(lines.join(QLatin1Char('\n')));
    // Must follow setText, since fitFailure skips the height while the label is empty and measures
    // the text it holds.
    fitFailure();
    failureArea_->show();
    close_->show();
    close_->setFocus();
}

void StartupScreen::resizeEvent(QResizeEvent* event) {
    fitFailure();
    QWidget::resizeEvent(event);
}

// The text takes the height it needs, so the button follows right under it; a window too short for
// it scrolls the text instead.
void StartupScreen::fitFailure() {
    // At width 1200 each side gets (1200 - 640) / 2 = 280, leaving 640 for the text. At 680 the
    // half would be 20, so the margin of 24 wins and 632 remains.
    const int side = std::max(screenMargin, (width() - failureWidth) / 2);
    layout()->setContentsMargins(side, screenMargin, side, screenMargin);
    if (!failure_->text().isEmpty()) {
        // Measured with the width that remains between the side margins just set, so both must use
        // the same value of side.
        failureArea_->setMaximumHeight(failure_->heightForWidth(width() - 2 * side));
    }
}
