#pragma once

#include "ui/navigation/ActionSheet.h"

#include <QCoroTask>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The desktop's form of an action sheet: a menu at the pointer (or where the menu key was pressed),
// headed by what it acts on (when known), with the sheet's entries. The index of the chosen entry, none when the
// menu was dismissed.
QCoro::Task<std::optional<int>> chooseFromContextMenu(QWidget* host, QPoint globalPosition, QString heading,
                                                      std::vector<ActionSheet::Entry> entries);
