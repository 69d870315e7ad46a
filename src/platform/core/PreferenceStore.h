#pragma once

#include "platform/core/ProgramInstance.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The user's preferences: one JSON file read whole when the store opens. Reads come from memory;
// every write updates memory and then replaces the file atomically, so a crash mid-write never
// leaves half a file. Opening never fails: an entry that cannot be read (not JSON, a folder, a
// dangling link, no permission) is moved aside under a name no earlier copy has ("<name>.corrupt",
// "<name>.2.corrupt", …), never lost; when even that is impossible, or there is no path, the
// preferences live in memory for this run only.
class PreferenceStore {
public:
    // An empty path keeps the preferences in memory only.
    explicit PreferenceStore(QString filePath);
    static std::unique_ptr<PreferenceStore> createDefault();

    const QString& filePath() const { return filePath_; }
    // False when the preferences of this run cannot be saved (see above).
    bool savesToFile() const { return savesToFile_; }

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }

    // Each write throws when the file cannot be replaced (StorageError when the disk refuses it); the
    // file stays as it was and memory keeps the new value. Without a file, writes change memory only.
    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void remove(const QString& key);
    // Sets every value and removes every listed key with one replacement of the file, so the file
    // holds all of these changes or none of them.
    void writeAll(const QJsonObject& values, const QStringList& removedKeys = {});
    void clear();

private:
    void load();
    // Whether the entry at the path was moved aside.
    bool moveAside() const;
    void save() const;

    QString filePath_;
    QJsonObject values_;
    bool savesToFile_;
};

inline PreferenceStore& preferenceStore() { return ProgramInstance<PreferenceStore>::get(); }
