#pragma once

#include <QCoroTask>

#include <functional>

// Runs the work on a thread of Qt's global pool, so the window's thread goes on painting and taking
// input, and resumes the caller on its own thread once the work is done. What the work throws is
// thrown here as it was. The work must own or copy everything it touches.
QCoro::Task<> runOnWorker(std::function<void()> work);
