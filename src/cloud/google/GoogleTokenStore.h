#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The sign-in's token entries ("accessToken", "refreshToken", …), each kept in the SecretStore (the
// system keychain) under "DataStorage___" + the configured client identifier + "__" + the entry name;
// never in the preference file. Where the keychain cannot be used the entries live in memory for
// the rest of this run, so a link still works until the program ends.
class GoogleTokenStore {
public:
    QCoro::Task<std::optional<QString>> read(QString entry);
    QCoro::Task<> write(QString entry, QString value);
    // Removing an absent entry is no failure.
    QCoro::Task<> remove(QString entry);
    // The entries are gone for this run as soon as the call returns, from the keychain when the task
    // ends.
    QCoro::Task<> removeAll(QStringList entries);

    // Entries found as clear text in the preference file (under the same keys) move into the store
    // and leave the file.
    QCoro::Task<> adoptClearTextEntries();

    static QString keyOf(const QString& entry);

private:
    // What this run knows of each entry: its value, or that it is absent.
    std::map<QString, std::optional<QString>> known_;
    bool keychainUsable_ = true;
};
