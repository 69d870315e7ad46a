/*
 * Turns a local event loop until the dispatcher is about to block, which is the sign that no event
 * is left to handle.
 */
#include "support/IdleTimer.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

double msUntilIdle(const std::function<void()>& action) {
    QEventLoop loop;
    // Connected with the loop as context, so the connection goes when the loop does and later
    // waits are not disturbed.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&loop] { loop.quit(); });
    QElapsedTimer timer;
    timer.start();
    action();
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

void runUntilIdleWith(const std::function<bool()>& condition) {
    QEventLoop loop;
    // A figure that never comes is a broken benchmark, not a slow one.
    QTimer::singleShot(300000, &loop, [] { qFatal("Gave up waiting: the expected screen never showed."); });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         // Falling idle is not enough here: while the condition fails the loop
                         // goes on, and it is asked again at the next idle moment.
                         if (condition()) {
                             loop.quit();
                         }
                     });
    loop.exec();
}
