/*
 * Asks a three-way question and turns the clicked button into an ExitDecision. Each button closes
 * the dialog with its enum value shifted up by firstAnswerCode, and the awaiting coroutine shifts
 * it back.
 */
#include "orders/images/ImageEditorExitDialog.h"

#include "ui/navigation/ModalDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Result codes 0 and 1 mean rejected and accepted; the answers come after them.
constexpr int firstAnswerCode = 2;

QDialog* buildExitDialog(QWidget* host) {
    auto* dialog = new QDialog(host);
    dialog->setObjectName(QStringLiteral("imageEditorExitDialog"));
    dialog->setWindowTitle(QStringLiteral("Save changes?"));
    dialog->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(dialog);
    auto* heading = new QLabel(dialog->windowTitle(), dialog);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    auto* message = new QLabel(QStringLiteral("You edited this image. Save changes, discard them, or continue editing."),
                               dialog);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* buttons = new QDialogButtonBox(dialog);
    const std::pair<const char*, ExitDecision> answers[] = {
        {"Cancel", ExitDecision::cancel}, {"Discard", ExitDecision::discard}, {"Save", ExitDecision::save}};
    for (const auto& [text, decision] : answers) {
        // ActionRole keeps the button box from accepting or rejecting by itself, so the click
        // handler below alone decides the result code.
        QPushButton* button = buttons->addButton(QString::fromLatin1(text), QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("exit%1").arg(QString::fromLatin1(text)));
        // Enter keeps the edits; discarding them takes a deliberate click.
        button->setDefault(decision == ExitDecision::save);
        button->setAutoDefault(decision == ExitDecision::save);
        // The enum values 0, 1 and 2 become codes 2, 3 and 4. The code is captured by value
        // because the loop variables are gone when the click arrives.
        QObject::connect(button, &QPushButton::clicked, dialog,
                         [dialog, code = firstAnswerCode + int(decision)] { dialog->done(code); });
    }
    layout->addWidget(buttons);
    return dialog;
}

}  // namespace

QCoro::Task<std::optional<ExitDecision>> askExitDecision(QWidget* host) {
    QDialog* dialog = buildExitDialog(host);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const int code = co_await openModal(dialog);
    // Escape rejects the dialog with code 0, which gives no answer; the Cancel button gives 2 and
    // so an explicit cancel.
    if (code < firstAnswerCode) {
        co_return std::nullopt;
    }
    co_return ExitDecision(code - firstAnswerCode);
}
