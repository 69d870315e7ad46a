#pragma once

#include "platform/core/ProgramInstance.h"

#include <QString>

#include <memory>

// Every address, identifier and link that the program talks to or shows. Defaults are compiled in;
// a JSON file named by the environment variable TAVROSEL_CONFIG may replace any of them (tests point
// the services at fakes on 127.0.0.1 this way). Secrets never live here.
struct AppConfig {
    QString supportEmailAddress = QStringLiteral("support@tavrosel.app");
    QString privacyPolicyLink = QStringLiteral("https://tavrosel.app/privacy");
    QString tutorialVideosLink = QStringLiteral("https://tavrosel.app/tutorials");
    QString supportGroupLink = QStringLiteral("https://tavrosel.app/community");
    // Printed in the branding footer of documents and linked as https:// + host.
    QString productWebsiteHost = QStringLiteral("tavrosel.app");
    // The origin of the product web service (directory listing, referral programme).
    QString makerServerBaseUrl = QStringLiteral("https://api.tavrosel.app");
    QString googleClientId = QStringLiteral("tavrosel-desktop.apps.googleusercontent.com");
    QString googleAuthorizationUrl = QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth");
    QString googleTokenUrl = QStringLiteral("https://oauth2.googleapis.com/token");
    QString googleRevokeUrl = QStringLiteral("https://oauth2.googleapis.com/revoke");
    QString googleUserInfoUrl = QStringLiteral("https://openidconnect.googleapis.com/v1/userinfo");
    // The origin of Google's Drive API; the program adds "/drive/v3/…" and "/upload/drive/v3/…".
    QString driveApiOrigin = QStringLiteral("https://www.googleapis.com");
    // Tiles are fetched from here + "/{z}/{x}/{y}.png".
    QString tileServerBaseUrl = QStringLiteral("https://tile.openstreetmap.org");
    // The geocoder's origin; its search is at "/search".
    QString geocoderHost = QStringLiteral("https://nominatim.openstreetmap.org");
    // Names the program to the tile server and the geocoder (reverse-domain form).
    QString applicationIdentifier = QStringLiteral("app.tavrosel.desktop");

    // Defaults, then the override file when TAVROSEL_CONFIG names one. An unreadable override file
    // throws AppError: running against the wrong services silently would be worse.
    static std::unique_ptr<AppConfig> createDefault();
    // Replaces the fields named in a JSON object text; unknown keys are an error, and so is an address
    // that is sent a token (the product service, Google's token, revoke and user-info endpoints, the
    // Drive origin) unless it is https or on this computer.
    void applyOverrides(const QByteArray& json);

    bool operator==(const AppConfig&) const = default;
};

inline const AppConfig& appConfig() { return ProgramInstance<AppConfig>::get(); }
