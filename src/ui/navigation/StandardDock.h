#pragma once

#include "ui/navigation/BottomDock.h"

class ProviderScope;

// The dock every main list screen shows, with the same callbacks everywhere.
BottomDock* makeStandardDock(ProviderScope& scope, BottomDockTab tab, QWidget* host);
