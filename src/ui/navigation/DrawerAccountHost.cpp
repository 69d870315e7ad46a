#include "ui/navigation/DrawerAccountHost.h"

#include "platform/NearestAncestor.h"

const DrawerAccountHost* DrawerAccountHost::of(const QWidget* widget) { return nearestAncestor<DrawerAccountHost>(widget); }
