#pragma once

class QPushButton;
class QString;
class QToolButton;
class QWidget;

// The look of a menu entry: rounded for action sheets, a pill for the drawer.
enum class MenuEntryShape { rounded, pill };

// A flat, left-aligned entry of a menu: a 24 px Material icon before the text (the application's
// style sheet draws it).
QPushButton* makeMenuEntryButton(const QString& iconName, const QString& text, MenuEntryShape shape,
                                 QWidget* parent);

// The floating button of a page that adds something: the Material icon on the primary container
// colour with rounded corners. A page hands it to its scaffold, which sizes it (fabSize) and places it
// fabMargin from the page's lower right corner.
QToolButton* makeFabButton(const QString& iconName, QWidget* parent);
constexpr int fabSize = 56;
constexpr int fabMargin = 16;
// The strip a page leaves free below its body for a floating button.
constexpr int fabClearance() { return fabSize + 2 * fabMargin; }
