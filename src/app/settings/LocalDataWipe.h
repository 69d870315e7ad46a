#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// "Delete all local app data": once the user confirms, empties the seven tables, deletes the
// program's files, clears every preference and resets the providers that read them, one step after
// the other, then reports the outcome in a snackbar. A failed step skips the later ones; files that
// could not be deleted do not stop the later steps but turn the report into the failure text.
QCoro::Task<> deleteAllLocalData(QWidget* context, ProviderScope& scope);
