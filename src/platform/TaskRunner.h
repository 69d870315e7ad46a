#pragma once

#include <QCoroTask>

// Starts an asynchronous flow without waiting for it. Whatever it throws goes to the error capture
// instead of vanishing with the coroutine.
void startTask(QCoro::Task<> task);
