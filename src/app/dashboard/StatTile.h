#pragma once

#include "app/dashboard/RoundedPanel.h"

#include <QColor>
#include <QString>

#include <optional>

class LineLimitedLabel;
class QLabel;

// One labelled figure on a tile: an optional icon and the figure, the label below it.
class StatTile : public RoundedPanel {
    Q_OBJECT
public:
    struct Look {
        QString icon;  // Material icon name; empty for none
        std::optional<QColor> colour;  // of the icon and the figure
        int labelLines = 2;
    };

    StatTile(const QString& objectName, const Look& look, QWidget* parent);

    void setLabel(const QString& label);
    void setValue(const QString& value);
    QString label() const;
    QString value() const;

private:
    LineLimitedLabel* label_;
    QLabel* value_;
};
