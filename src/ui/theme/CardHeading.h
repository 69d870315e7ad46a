#pragma once

#include <QWidget>

// The heading line of a settings card: an icon and a bold title, both in one colour.
class CardHeading : public QWidget {
    Q_OBJECT
public:
    CardHeading(const QString& icon, const QString& text, const QColor& colour, QWidget* parent);
};
