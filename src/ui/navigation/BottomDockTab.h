/*
 * Identifies the dock's tabs, so a page can say which is selected.
 */
#pragma once

enum class BottomDockTab { customers, dashboard, orders };
