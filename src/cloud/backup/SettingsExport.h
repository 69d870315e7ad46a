#pragma once

#include <QByteArray>
#include <QStringList>

// "settings.json": the preferences a database backup alone would lose, with the business logo, the
// payment QR and the directory shop image in base64. Compact UTF-8 JSON, every member present (null
// when not stored). Image files that cannot be read are left out; so is a preference stored with
// another type, carried as null and named in leftOut.
struct SettingsExport {
    QByteArray document;
    QStringList leftOut;
};

SettingsExport exportSettingsDocument();
