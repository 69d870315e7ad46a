#pragma once

#include "platform/core/PreferenceStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

// A preference store on a fresh temporary file, in force as the program's store for the life of
// the object.
class TempPreferences {
public:
    TempPreferences() : store_(std::make_unique<PreferenceStore>(path())), override_(*store_) {}

    PreferenceStore& store() { return *store_; }
    QString path() const { return dir_.filePath(QStringLiteral("preferences.json")); }

    // What is on disk now, read with the JSON reader rather than through the store.
    QJsonObject fileContent() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<PreferenceStore> store_;
    ProgramInstance<PreferenceStore>::ScopedOverride override_;
};
