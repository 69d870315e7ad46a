#pragma once

#include <QString>

#include <exception>

// The text form of a caught exception: its type and its message, "AppError: Cannot write …".
// C++ exceptions carry no stack trace, so this is all an error tells about itself.
QString errorText(std::exception_ptr error);
