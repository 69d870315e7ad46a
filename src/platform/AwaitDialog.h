#pragma once

#include <QCoroTask>

class QDialog;

// Waits until a dialog opened with open() finishes and gives its result code. Dialogs are never run
// with exec(): a nested event loop would break the coroutine flows around it. A dialog destroyed
// before it finished counts as rejected.
QCoro::Task<int> awaitDialog(QDialog* dialog);
