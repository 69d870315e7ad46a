#pragma once

#include "platform/BackRequestHandler.h"

#include <QCoroTask>
#include <QImage>
#include <QWidget>

class CropArea;
class ProviderScope;
class QAbstractButton;

// The page on which the user marks the part of a picture to keep. It leaves with the CropRect in the
// picture's pixels ("Apply crop"), or with no result; once the picture has been touched, leaving
// otherwise asks first.
class CropImageScreen : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    // `shown`: the picture as the editor decoded it, or a smaller copy; the result is in the pixels
    // of the picture of `sourceSize`.
    CropImageScreen(ProviderScope& scope, const QImage& shown, QSize sourceSize, QWidget* parent);

    bool handleBackRequest() override;
    void applyCropSelection();

private:
    QCoro::Task<> confirmLeaveCropScreen();

    CropArea* area_;
    QAbstractButton* apply_;
};
