#pragma once

#include <QObject>

// Base of every value holder that widgets and providers listen to.
class ChangeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};
