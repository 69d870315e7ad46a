#pragma once

class QPainter;
class QRectF;
struct ThemeColors;

// The dock's floating bar at that place, with its soft shadow below; a landscape bar is rounded less.
void paintDockBar(QPainter& painter, const QRectF& bar, bool landscape, const ThemeColors& colors);
