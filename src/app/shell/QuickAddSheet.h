#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// The sheet behind the dock's add button. Completes when the chosen action has finished, at once when
// the sheet was dismissed or the host is no longer shown.
QCoro::Task<> showQuickAddSheet(ProviderScope& scope, QWidget* host);
