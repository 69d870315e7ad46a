#pragma once

#include <QString>

#include <optional>

class QToolButton;
class QWidget;

// A flat button showing one Material icon in the muted icon colour, as the customer tiles and the
// measurement form's cards use. Without an icon size the style's default applies.
QToolButton* iconToolButton(const QString& objectName, const QString& icon, const QString& tooltip,
                            QWidget* parent, std::optional<int> iconSize = std::nullopt);
