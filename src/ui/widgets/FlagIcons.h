#pragma once

#include <QIcon>

// Small flags of our own drawing for the language choices: emoji flags are empty boxes on many
// desktops. Both are 2:1, drawn for the size given (logical pixels) at the screen's pixel ratio.
QIcon unitedKingdomFlag(QSize size);
QIcon malaysiaFlag(QSize size);
