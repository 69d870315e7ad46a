#pragma once

#include <QColor>

class QFrame;
class QWidget;

// A thin horizontal line between parts of a card, list or menu; in the theme's soft surface colour
// unless a colour is given.
QFrame* makeDivider(QWidget* parent, const QColor& colour = QColor());
