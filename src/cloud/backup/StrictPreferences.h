#pragma once

#include <QString>

#include <optional>

// Reads of the preference store for the settings export: absent is none, but a value stored with
// another type than the one asked for fails (AppError), so the export never carries a wrong guess.
std::optional<QString> strictText(const QString& key);
std::optional<bool> strictFlag(const QString& key);
