#pragma once

#include <QCoroTask>

#include <optional>

class QWidget;

// The answers to "Save changes?" when the image editor is left after edits.
enum class ExitDecision { cancel, discard, save };

// Asks whether to keep the edits; nothing when the dialog is closed without an answer.
QCoro::Task<std::optional<ExitDecision>> askExitDecision(QWidget* host);
