/*
 * Turns the end of a dialog, by finishing or by destruction, into a result code that a coroutine
 * can await.
 */
#include "platform/AwaitDialog.h"

#include "platform/ResultRelay.h"

#include <QDialog>

QCoro::Task<int> awaitDialog(QDialog* dialog) {
    ResultRelay relay;
    // With the relay as context, both connections end when it goes out of scope.
    QObject::connect(dialog, &QDialog::finished, &relay, [&relay](int result) { relay.deliver(result); });
    QObject::connect(dialog, &QObject::destroyed, &relay,
                     [&relay] { relay.deliver(int(QDialog::Rejected)); });
    const QVariant result = co_await relay.wait();
    co_return result.toInt();
}
