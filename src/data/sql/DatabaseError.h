#pragma once

#include "platform/core/AppError.h"

// A failure of the database engine or of the connection, with the engine's own text.
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};
