#pragma once

class PreferenceStore;
class QWidget;

// Where the main window stood and how large it was (or that it filled the screen), kept in the
// preferences from one run to the next. A place that no longer fits the screens (a smaller or
// missing monitor) is brought back inside the screen's free area.
void restoreWindowPlacement(QWidget& window, const PreferenceStore& preferences);
// A write the disk refuses is left out: the window is closing, and only its place is lost.
void saveWindowPlacement(const QWidget& window, PreferenceStore& preferences);
