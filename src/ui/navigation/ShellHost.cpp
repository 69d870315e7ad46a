/*
 * Leaves the search to nearestAncestor, asked for the interface and not a widget class.
 */
#include "ui/navigation/ShellHost.h"

#include "platform/NearestAncestor.h"

ShellHost* ShellHost::of(const QWidget* context) { return nearestAncestor<ShellHost>(context); }
