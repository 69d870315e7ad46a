#pragma once

#include "app/navigation/BottomDock.h"

// The dock every main list screen shows, with the same callbacks everywhere.
BottomDock* makeStandardDock(BottomDockTab tab, QWidget* host);
