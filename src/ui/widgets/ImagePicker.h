#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// Where a picture is to come from.
enum class ImageSource { camera, gallery };

// Lets the user take or choose one image. The computer has no camera source: asking for one throws
// AppError. The gallery is Qt's own file dialog in the window's language, offering the picture formats the
// program reads; tests answer in place of the user by overriding chooseFile.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;

    // The path of the picked file, or nothing when the user cancels.
    QCoro::Task<std::optional<QString>> pickImage(QWidget* parent, ImageSource source);

    static std::unique_ptr<ImagePicker> createDefault() { return std::make_unique<ImagePicker>(); }

protected:
    // The path of the chosen file, or nothing when the user cancels or the dialog is closed or destroyed
    // otherwise. The file dialog is modal to the parent's window and is awaited without a nested event
    // loop; on a page it is opened through the router, so navigation closes it.
    virtual QCoro::Task<std::optional<QString>> chooseFile(QWidget* parent);
};

inline ImagePicker& imagePicker() { return ProgramInstance<ImagePicker>::get(); }
