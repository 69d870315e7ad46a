/*
 * Keeps the preferences as one JSON object in memory, loads it when constructed and rewrites the
 * whole file after each change. Getters answer from memory and return nothing when a key is
 * missing or holds another type. savesToFile_ decides whether changes reach the disk: without a
 * path, or when an unreadable file could not be moved aside, the store works in memory only.
 */
#include "platform/core/PreferenceStore.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "platform/core/WholeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>
#include <filesystem>

namespace {

// Passed on as UTF-16, so names outside the local code page survive on Windows.
std::filesystem::path fileSystemPath(const QString& path) { return QDir::toNativeSeparators(path).toStdU16String(); }

// Any entry at all, a dangling link included.
bool entryExists(const QString& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(fileSystemPath(path), error));
}

std::optional<QJsonObject> readJsonObject(const QString& path) {
    QFile file(path);
    // The isFile check keeps folders and dangling links from being opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

}  // namespace

PreferenceStore::PreferenceStore(QString filePath) : filePath_(std::move(filePath)), savesToFile_(!filePath_.isEmpty()) {
    if (savesToFile_) {
        load();
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::createDefault() {
    QString folder;
    try {
        folder = appPaths().applicationDataFolder();
    } catch (const AppError&) {
        // Nowhere to keep the file: the program still starts, on defaults.
        return std::make_unique<PreferenceStore>(QString());
    }
    return std::make_unique<PreferenceStore>(QDir(folder).filePath(QStringLiteral("preferences.json")));
}

// No file means a first start with empty values. A file that is there but gives no JSON object is
// renamed, and saving goes on only if that worked, so its content is not overwritten.
void PreferenceStore::load() {
    if (!entryExists(filePath_)) {
        return;
    }
    if (std::optional<QJsonObject> stored = readJsonObject(filePath_)) {
        values_ = std::move(*stored);
        return;
    }
    // Kept for the user instead of being replaced by the next write.
    savesToFile_ = moveAside();
}

bool PreferenceStore::moveAside() const {
    QString aside = filePath_ + QStringLiteral(".corrupt");
    // Earlier copies are kept: when preferences.json.corrupt is taken, preferences.json.2.corrupt
    // is tried, then number 3 and so on.
    for (int copy = 2; entryExists(aside); ++copy) {
        aside = QStringLiteral("%1.%2.corrupt").arg(filePath_).arg(copy);
    }
    std::error_code error;
    std::filesystem::rename(fileSystemPath(filePath_), fileSystemPath(aside), error);
    return !error;
}

void PreferenceStore::save() const {
    if (!savesToFile_) {
        return;
    }
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    // It holds the shop's details, the feedback draft and the pending error report: the user's alone.
    writeWholeFile(filePath_, QJsonDocument(values_).toJson(QJsonDocument::Indented),
                   QStringLiteral("the preferences file %1").arg(filePath_), QFile::ReadOwner | QFile::WriteOwner);
}

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    const QJsonValue value = values_.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
    const QJsonValue value = values_.value(key);
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
    const QJsonValue value = values_.value(key);
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // JSON has one number type, so whole numbers are told by value: 3.0 passes, 3.5 gives nothing.
    // The double serves only this test; toInteger keeps integers above 2^53 exact.
    if (number != std::trunc(number)) {
        return std::nullopt;
    }
    return value.toInteger();
}

// Whole numbers are accepted too, so a 2 stored by setInt reads back as 2.0.
std::optional<double> PreferenceStore::getDouble(const QString& key) const {
    const QJsonValue value = values_.value(key);
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

void PreferenceStore::setString(const QString& key, const QString& value) {
    values_.insert(key, value);
    save();
}

void PreferenceStore::setBool(const QString& key, bool value) {
    values_.insert(key, value);
    save();
}

void PreferenceStore::setInt(const QString& key, qint64 value) {
    values_.insert(key, value);
    save();
}

void PreferenceStore::setDouble(const QString& key, double value) {
    // JSON cannot express NaN or infinity. Refusing them before the insert leaves the old value in
    // place.
    if (!std::isfinite(value)) {
        throw AppError(QStringLiteral("Cannot store a number that is not finite under %1").arg(key));
    }
    values_.insert(key, value);
    save();
}

void PreferenceStore::remove(const QString& key) {
    values_.remove(key);
    save();
}

// Applies a group of changes with a single write of the file. Removals come last, so a key named
// in both arguments ends up removed.
void PreferenceStore::writeAll(const QJsonObject& values, const QStringList& removedKeys) {
    for (auto value = values.begin(); value != values.end(); ++value) {
        values_.insert(value.key(), value.value());
    }
    for (const QString& key : removedKeys) {
        values_.remove(key);
    }
    save();
}

void PreferenceStore::clear() {
    // The file stays and is rewritten as an empty object.
    values_ = QJsonObject();
    save();
}
