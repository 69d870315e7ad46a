#pragma once

#include <QString>

#include <exception>
#include <optional>

// What the directory screen tells the user about a failed load or save.
struct DirectoryFailureMessage {
    QString text;
    // Network trouble goes through the retry throttle, which adds ". Sila cuba lagi.".
    bool throughRetryThrottle = false;
};

// The texts a load reports its failures with; each kind of load has its own.
struct DirectoryLoadTexts {
    QString failureTitle = QStringLiteral("Gagal muat semula direktori");
    QString failureText = QStringLiteral("Tidak dapat muat semula direktori sekarang.");
    QString successText = QStringLiteral("Data pelayan telah dimuat semula.");
};

// The texts of the reload after a save met a conflicting change on the service.
DirectoryLoadTexts conflictReloadTexts();

// The load's message, or none when the service simply has no listing for the account yet.
std::optional<DirectoryFailureMessage> loadFailureMessage(const std::exception_ptr& failure,
                                                          const DirectoryLoadTexts& texts);
// The message of a failed save or submission that was no version conflict.
DirectoryFailureMessage saveFailureMessage(const std::exception_ptr& failure);
