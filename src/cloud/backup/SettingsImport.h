#pragma once

#include <QByteArray>
#include <QStringList>

// What an import had to change in what it read.
struct SettingsImportResult {
    // The members whose text was longer than any real invoice needs and was cut to that length.
    QStringList shortenedMembers;
    // The members of a setting with a fixed set of values (theme, language, measurement unit, the
    // invoice's yes/no flags) whose value is none of them, left out so the setting stays as it was.
    QStringList leftOutMembers;
};

// Writes the preferences of a "settings.json" back, member by member: a member that is absent, null,
// of another type or a value the program does not offer leaves its preference as it is. The logo, payment QR
// and shop image carried in it are written as new files of the program's folders. Never raises: a document
// that is not UTF-8 JSON changes nothing, and a failure halfway keeps what was written before it.
SettingsImportResult importSettingsDocument(const QByteArray& bytes);
