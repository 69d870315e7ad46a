/*
 * Builds one sentence from a StorageError: the failure chooses the template, the saved thing fills
 * its %1, and the language flag picks the same side of both pairs.
 */
#include "ui/l10n/StorageFailureText.h"

#include "platform/core/StorageError.h"

QString storageFailureText(const StorageError& error, bool malay) {
    // Both languages of the fallback are set here, so the last line can take either without
    // checking.
    const SavedThing thing =
        error.savedThing().value_or(SavedThing{QStringLiteral("the change"), QStringLiteral("perubahan itu")});
    const auto pick = [malay](const char* english, const char* malayText) {
        return QString::fromUtf8(malay ? malayText : english);
    };
    QString sentence;
    // There is no default case: a new StorageFailure needs its own sentence here, or the user gets
    // an empty text.
    switch (error.failure()) {
        case StorageFailure::diskFull:
            sentence = pick("The disk is full: %1 was not saved. Free some space and try again.",
                            "Cakera sudah penuh: %1 tidak disimpan. Kosongkan sedikit ruang dan cuba lagi.");
            break;
        case StorageFailure::readOnly:
            sentence = pick("The disk or file is read-only: %1 was not saved. Make it writable and try again.",
                            "Cakera atau fail itu baca sahaja: %1 tidak disimpan. Benarkan ia ditulis dan cuba lagi.");
            break;
        case StorageFailure::permissionDenied:
            sentence = pick("Permission to write was denied: %1 was not saved. Check the folder's permissions and "
                            "try again.",
                            "Kebenaran menulis ditolak: %1 tidak disimpan. Semak kebenaran folder itu dan cuba lagi.");
            break;
        case StorageFailure::fileInUse:
            sentence = pick("Another program is using the shop's file: %1 was not saved. Close that program and "
                            "try again.",
                            "Program lain sedang menggunakan fail kedai: %1 tidak disimpan. Tutup program itu dan "
                            "cuba lagi.");
            break;
    }
    // With diskFull and "the order", the English text starts "The disk is full: the order was not
    // saved." Every template needs its %1, or the thing goes unnamed.
    return sentence.arg(malay ? thing.malay : thing.english);
}
