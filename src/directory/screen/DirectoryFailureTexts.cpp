/*
 * Turns the exception behind a failed load or save into the Malay text shown to the user. Both
 * public functions first ask whether the failure is network trouble, whose text goes out marked
 * for the retry throttle. Otherwise they rethrow the exception to tell a service error, whose own
 * message is quoted, from the rest, which gets a fixed text. A load may end with no message, while
 * a save failure that returns from here has one.
 */
#include "directory/screen/DirectoryFailureTexts.h"

#include "directory/DirectoryApiError.h"
#include "directory/NetworkTrouble.h"

namespace {

struct TroubleTexts {
    const char* connection;
    const char* timeLimit;
    const char* otherClient;
};

constexpr TroubleTexts loadTrouble{"Tidak dapat sambung ke pelayan", "Sambungan ke pelayan mengambil masa terlalu lama",
                                   "Ralat rangkaian semasa menghubungi pelayan"};
constexpr TroubleTexts saveTrouble{"Tidak dapat sambung ke pelayan semasa menyimpan",
                                   "Sambungan pelayan perlahan semasa menyimpan", "Ralat rangkaian semasa menyimpan"};

std::optional<DirectoryFailureMessage> troubleMessage(const std::exception_ptr& failure, const TroubleTexts& texts) {
    const std::optional<NetworkTrouble> trouble = networkTroubleOf(failure);
    if (!trouble) {
        return std::nullopt;
    }
    // Set before the switch, so a value that no case matches still has a text to show.
    const char* text = texts.otherClient;
    switch (*trouble) {
    case NetworkTrouble::connection: text = texts.connection; break;
    case NetworkTrouble::timeLimit: text = texts.timeLimit; break;
    case NetworkTrouble::otherClient: break;
    }
    return DirectoryFailureMessage{QString::fromUtf8(text), true};
}

QString withRetryHint(const QString& lead, const DirectoryApiError& error) {
    return lead + error.message() + QStringLiteral(" Sila cuba lagi.");
}

}  // namespace

DirectoryLoadTexts conflictReloadTexts() {
    return {QStringLiteral("Konflik versi"), QStringLiteral("Konflik versi dikesan tetapi data pelayan gagal dimuat semula."),
            QStringLiteral("Konflik dikesan. Data pelayan terkini digunakan untuk elak ketidakpadanan.")};
}

std::optional<DirectoryFailureMessage> loadFailureMessage(const std::exception_ptr& failure,
                                                          const DirectoryLoadTexts& texts) {
    if (auto trouble = troubleMessage(failure, loadTrouble)) {
        return trouble;
    }
    try {
        // Rethrowing is how the type behind the pointer is reached; the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const DirectoryApiError& error) {
        if (isListingNotFound(error)) {
            return std::nullopt;
        }
        // With the default title and a service message "X" this reads "Gagal muat semula
        // direktori: X Sila cuba lagi.". The throttle flag stays false, as the hint is already in
        // the text.
        return DirectoryFailureMessage{withRetryHint(texts.failureTitle + QStringLiteral(": "), error)};
    } catch (...) {
    }
    return DirectoryFailureMessage{texts.failureText};
}

DirectoryFailureMessage saveFailureMessage(const std::exception_ptr& failure) {
    if (auto trouble = troubleMessage(failure, saveTrouble)) {
        return *trouble;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const DirectoryApiError& error) {
        return {withRetryHint(QStringLiteral("Gagal simpan direktori: "), error)};
    } catch (...) {
    }
    return {QStringLiteral("Tidak dapat simpan direktori sekarang. Sila cuba lagi.")};
}
