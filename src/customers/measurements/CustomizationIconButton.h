#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The small icon buttons of the customisation screen's cards and tiles.
QToolButton* customizationIconButton(const QString& objectName, const QString& icon, const QString& tooltip,
                                     QWidget* parent);
