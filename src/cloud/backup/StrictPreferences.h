#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Reads of the preference store for the settings export: absent is none, and so is a value stored
// with another type than the one asked for, whose key is noted as left out: the export never carries
// a wrong guess, nor does one such value cost the whole export.
class StrictPreferences {
public:
    std::optional<QString> text(const QString& key);
    std::optional<bool> flag(const QString& key);

    // The keys read as absent because of their type, in the order read.
    const QStringList& leftOut() const { return leftOut_; }

private:
    template <class T>
    std::optional<T> noteWrongType(const QString& key, std::optional<T> value);

    QStringList leftOut_;
};
