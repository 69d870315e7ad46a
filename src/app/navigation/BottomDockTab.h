#pragma once

#include <QString>

enum class BottomDockTab { customers, dashboard, orders };

// "BottomDockTab.customers" and so on.
QString toString(BottomDockTab tab);
