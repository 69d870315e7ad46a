#pragma once

#include <QString>

// The MIME type an image file is uploaded with, by its extension in any case: JPEG, PNG and HEIC
// by name, anything else as plain bytes.
QString imageMimeType(const QString& path);
