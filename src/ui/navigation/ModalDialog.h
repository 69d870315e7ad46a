#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

#include <optional>
#include <type_traits>

// Opens the dialog over the page it belongs to (through the router, so navigation and back requests
// close it) and completes with its result code. Without a router it counts as rejected at once.
QCoro::Task<int> openModal(QDialog* dialog);

// Opens the dialog with openModal and, when it is accepted, reads the answer from it; nothing when it
// is rejected or went away. The dialog is deleted afterwards.
template <class Dialog, class ReadAnswer>
auto askModal(Dialog* dialog, ReadAnswer readAnswer)
    -> QCoro::Task<std::optional<std::invoke_result_t<ReadAnswer, Dialog&>>> {
    QPointer<Dialog> open(dialog);
    const int result = co_await openModal(dialog);
    std::optional<std::invoke_result_t<ReadAnswer, Dialog&>> answer;
    if (open) {
        if (result == QDialog::Accepted) {
            answer = readAnswer(*open);
        }
        open->deleteLater();
    }
    co_return answer;
}
