/*
 * Refuses every compression by throwing, and offers a wrapper that turns just that refusal into an
 * empty result.
 */
#include "platform/ImageCompression.h"

std::optional<QString> compressImageFile(const QString&, const QString&) {
    throw CompressionUnavailable();
}

std::optional<QString> ignoreCompressionUnavailable(const std::function<std::optional<QString>()>& compress) {
    try {
        return compress();
    } catch (const CompressionUnavailable&) {
        return std::nullopt;
    }
}
