#pragma once

#include <QString>

#include <exception>

// The text a caught exception carries (an AppError's text is its message with any prefix), or
// "Unknown error" for something that is no std::exception.
QString exceptionMessage(std::exception_ptr error);
