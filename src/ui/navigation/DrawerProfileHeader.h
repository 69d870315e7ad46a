#pragma once

#include <QString>
#include <QWidget>

// The drawer's header: the logo and, when known, the account's name and e-mail below it.
class DrawerProfileHeader : public QWidget {
    Q_OBJECT
public:
    DrawerProfileHeader(const QString& name, const QString& subtitle, QWidget* parent = nullptr);
};
