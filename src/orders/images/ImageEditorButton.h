#pragma once

#include <QToolButton>

// One button of the image editor's toolbar: its icon above a small label, taking an equal share of
// the toolbar's width.
class ImageEditorButton : public QToolButton {
    Q_OBJECT
public:
    ImageEditorButton(const QString& iconName, const QString& label, QWidget* parent);
};
