#pragma once

#include <QCoroTask>

class QDialog;

// Opens the dialog over the page it belongs to (through the router, so navigation and back requests
// close it) and completes with its result code. Without a router it counts as rejected at once.
QCoro::Task<int> openModal(QDialog* dialog);
