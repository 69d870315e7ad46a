#pragma once

class QLabel;
class QWidget;

// The line a list shows in place of its empty-list text when its rows could not be read: an empty
// shop and an unreadable one must never look alike. Hidden until shown.
QLabel* makeReadFailureLine(QWidget* parent);
