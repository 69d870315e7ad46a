#pragma once

#include "platform/core/AppError.h"

#include <QString>

#include <functional>
#include <optional>

// The compression facility has no implementation on this computer.
class CompressionUnavailable : public AppError {
public:
    CompressionUnavailable() : AppError(QStringLiteral("Image compression is not implemented on this platform.")) {}
};

// A smaller (WebP) copy of `source` written at `target`, or nothing. This computer has no such
// facility: it always throws CompressionUnavailable, and callers keep the uncompressed picture.
std::optional<QString> compressImageFile(const QString& source, const QString& target);

// Runs the compression; no file when the facility is unavailable. Any other failure passes on.
std::optional<QString> ignoreCompressionUnavailable(const std::function<std::optional<QString>()>& compress);
