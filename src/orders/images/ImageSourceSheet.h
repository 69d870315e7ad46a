#pragma once

#include "ui/widgets/ImagePicker.h"

#include <QCoroTask>

#include <optional>

class QWidget;

// The bottom sheet that asks where a picture is to come from: "Take photo" or "Choose from gallery".
// Nothing when it is dismissed.
QCoro::Task<std::optional<ImageSource>> showImageSourceSheet(QWidget* host);
