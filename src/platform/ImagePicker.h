#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// Lets the user choose one image file from disk. Virtual so tests can answer in place of the user.
class ImagePicker {
public:
    virtual ~ImagePicker() = default;

    // The path of the chosen file, or nothing when the user cancels or the dialog is closed or destroyed
    // otherwise. The file dialog is modal to the parent's window and is awaited without a nested event
    // loop; on a page it is opened through the router, so navigation closes it.
    virtual QCoro::Task<std::optional<QString>> pickImage(QWidget* parent);

    static std::unique_ptr<ImagePicker> createDefault() { return std::make_unique<ImagePicker>(); }
};

inline ImagePicker& imagePicker() { return ProgramInstance<ImagePicker>::get(); }
