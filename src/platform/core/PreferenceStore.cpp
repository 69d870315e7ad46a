#include "platform/core/PreferenceStore.h"

#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>

PreferenceStore::PreferenceStore(QString filePath) : filePath_(std::move(filePath)) { load(); }

std::unique_ptr<PreferenceStore> PreferenceStore::createDefault() {
    return std::make_unique<PreferenceStore>(
        QDir(appPaths().applicationDataFolder()).filePath(QStringLiteral("preferences.json")));
}

void PreferenceStore::load() {
    QFile file(filePath_);
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read the preferences file %1: %2").arg(filePath_, file.errorString()));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        values_ = document.object();
        return;
    }
    // Keep the unreadable file for the user instead of overwriting it with the next write.
    const QString aside = filePath_ + QStringLiteral(".corrupt");
    QFile::remove(aside);
    if (!QFile::rename(filePath_, aside)) {
        throw AppError(QStringLiteral("Cannot set aside the unreadable preferences file %1").arg(filePath_));
    }
}

void PreferenceStore::save() const {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        throw AppError(QStringLiteral("Cannot write the preferences file %1: %2").arg(filePath_, file.errorString()));
    }
    file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        throw AppError(QStringLiteral("Cannot write the preferences file %1: %2").arg(filePath_, file.errorString()));
    }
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
    if (number != std::trunc(number)) {
        return std::nullopt;
    }
    return value.toInteger();
}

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
    values_ = QJsonObject();
    save();
}
