#pragma once

#include "orders/images/PendingOrderImage.h"
#include "ui/widgets/ImagePicker.h"

#include <QCoroTask>

#include <optional>

class QWidget;

// Picks a picture from the source and stores its copy in the images folder: the stored path, or
// nothing when the user cancels or the host went away meanwhile. Throws what failed.
QCoro::Task<std::optional<QString>> pickAndStoreImage(QWidget* host, ImageSource source);

// The order editor's road for a new picture: the source sheet, the pick, the stored copy and the
// details dialog. Nothing when the user stops on the way (a copy already made stays); throws what
// failed.
QCoro::Task<std::optional<PendingOrderImage>> pickOrderImage(QWidget* host);
