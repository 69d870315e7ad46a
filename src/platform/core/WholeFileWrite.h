#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Replaces the file at the path with the bytes, whole or not at all: every byte is written and
// flushed to the disk before the new file takes the old one's place, so a full disk or a failing
// device leaves the earlier file exactly as it was. `label` names the file in error texts (the path,
// or words that keep a customer's name out of them). Throws StorageError when the storage refuses the
// write (full, read-only, no permission), AppError on any other failure.
void writeWholeFile(const QString& path, const QByteArray& bytes, const QString& label,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);
