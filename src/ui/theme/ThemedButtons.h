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
// colour with rounded corners. Its owner sizes and places it.
QToolButton* makeFabButton(const QString& iconName, QWidget* parent);
