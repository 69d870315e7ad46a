#pragma once

#include <QScrollArea>

// The scrolling page of an editor's fields. It is no stop of the keyboard's own, and it scrolls to the
// field the keyboard reaches inside it.
class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FormScrollArea(QWidget* parent);
};
