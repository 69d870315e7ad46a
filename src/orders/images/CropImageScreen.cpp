/*
 * Lays out the crop page, with a hint, the CropArea and the apply button stacked inside a
 * scaffold, and decides how it is left. Applying pops the router with the crop read from the
 * area's drag state. A back request goes through handleBackRequest, which puts up a question once
 * the picture has been touched.
 */
#include "orders/images/CropImageScreen.h"

#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/FilledButton.h"
#include "orders/images/CropArea.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

CropImageScreen::CropImageScreen(ProviderScope& scope, const QImage& shown, QSize sourceSize, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cropImageScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(QStringLiteral("Crop image"));

    auto* body = new QWidget(scaffold);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* hint = new QLabel(
        QStringLiteral("Drag inside the box to move. Drag corners to resize. Drag empty area to draw a new crop."), body);
    hint->setObjectName(QStringLiteral("cropHint"));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: rgba(0, 0, 0, 60%); border-radius: 10px; padding: 10px 12px; }"));
    auto* hintLine = new QVBoxLayout;
    hintLine->setContentsMargins(8, 8, 8, 8);
    hintLine->addWidget(hint);
    column->addLayout(hintLine);
    area_ = new CropArea(shown, sourceSize, body);
    // The stretch gives the picture the height that the hint and the button leave over.
    column->addWidget(area_, 1);

    apply_ = new FilledButton(QStringLiteral("Apply crop"), QStringLiteral("check"), body);
    apply_->setObjectName(QStringLiteral("applyCrop"));
    // Before the area's first selection there is no crop to hand back, so the button waits for
    // selectionReady.
    apply_->setEnabled(false);
    connect(area_, &CropArea::selectionReady, apply_, [this] { apply_->setEnabled(true); });
    connect(apply_, &QAbstractButton::clicked, this, &CropImageScreen::applyCropSelection);
    auto* applyLine = new QHBoxLayout;
    applyLine->setContentsMargins(16, 8, 16, 16);
    applyLine->addStretch();
    applyLine->addWidget(apply_);
    column->addLayout(applyLine);
    scaffold->setBody(body);
    layout->addWidget(scaffold);
}

void CropImageScreen::applyCropSelection() {
    Router* router = Router::of(this);
    if (!router) {
        return;
    }
    const std::optional<CropRect> crop = area_->drag().result();
    // An empty QVariant stands for no result; CropRect fits in one because it is declared as a
    // metatype.
    router->pop(crop ? QVariant::fromValue(*crop) : QVariant());
}

bool CropImageScreen::handleBackRequest() {
    // An untouched picture has nothing to lose, so no question is asked.
    if (!area_->drag().touched()) {
        return false;
    }
    // The answer true is returned while the question is still open; the task itself pops the page
    // later.
    startTask(confirmLeaveCropScreen());
    return true;
}

QCoro::Task<> CropImageScreen::confirmLeaveCropScreen() {
    // The page can be destroyed while the dialog is awaited. The guard then turns null and is
    // tested before `this` is used again.
    QPointer<CropImageScreen> self(this);
    auto* dialog = new ConfirmationDialog(
        QStringLiteral("Discard crop?"), QStringLiteral("Your crop changes are not applied yet. Discard and go back?"),
        QStringLiteral("Discard"), this, QStringLiteral("Keep editing"));
    const int answer = co_await openModal(dialog);
    if (answer == QDialog::Accepted && self) {
        if (Router* router = Router::of(this)) {
            // Pops without a value, so a discarded crop reads as no result.
            router->pop();
        }
    }
}
