#pragma once

#include <QWidget>

// The router's own page for a location it cannot show: one that matches no route, or one whose
// redirects never settle. Its button leads back to "/".
class RouterErrorPage : public QWidget {
    Q_OBJECT
public:
    enum class Reason { notFound, redirectLoop };

    RouterErrorPage(Reason reason, const QString& location, QWidget* parent = nullptr);
};
