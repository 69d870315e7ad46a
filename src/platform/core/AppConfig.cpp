/*
 * Builds the program's configuration from the compiled-in defaults and an optional JSON file of
 * replacements. A table ties each setting's name to its member, so one loop can match, check and
 * assign the file's entries. Once all are in, the addresses that receive tokens are checked, and a
 * failure at any step comes out as an exception instead of a partly applied configuration.
 */
#include "platform/core/AppConfig.h"

#include "platform/core/AppError.h"
#include "platform/core/TokenAddress.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace {

using Field = std::pair<const char*, QString AppConfig::*>;

// Only names listed here can be overridden: a new member of AppConfig needs a row, or its key is
// refused as unknown.
const std::array fields{
    Field{"supportEmailAddress", &AppConfig::supportEmailAddress},
    Field{"privacyPolicyLink", &AppConfig::privacyPolicyLink},
    Field{"tutorialVideosLink", &AppConfig::tutorialVideosLink},
    Field{"supportGroupLink", &AppConfig::supportGroupLink},
    Field{"productWebsiteHost", &AppConfig::productWebsiteHost},
    Field{"makerServerBaseUrl", &AppConfig::makerServerBaseUrl},
    Field{"googleClientId", &AppConfig::googleClientId},
    Field{"googleAuthorizationUrl", &AppConfig::googleAuthorizationUrl},
    Field{"googleTokenUrl", &AppConfig::googleTokenUrl},
    Field{"googleRevokeUrl", &AppConfig::googleRevokeUrl},
    Field{"googleUserInfoUrl", &AppConfig::googleUserInfoUrl},
    Field{"driveApiOrigin", &AppConfig::driveApiOrigin},
    Field{"tileServerBaseUrl", &AppConfig::tileServerBaseUrl},
    Field{"geocoderHost", &AppConfig::geocoderHost},
    Field{"applicationIdentifier", &AppConfig::applicationIdentifier},
};

// The addresses that are sent a token or a sign-in code.
const std::array tokenFields{
    Field{"makerServerBaseUrl", &AppConfig::makerServerBaseUrl},
    Field{"googleTokenUrl", &AppConfig::googleTokenUrl},
    Field{"googleRevokeUrl", &AppConfig::googleRevokeUrl},
    Field{"googleUserInfoUrl", &AppConfig::googleUserInfoUrl},
    Field{"driveApiOrigin", &AppConfig::driveApiOrigin},
};

}  // namespace

std::unique_ptr<AppConfig> AppConfig::createDefault() {
    auto config = std::make_unique<AppConfig>();
    const QString overridePath = qEnvironmentVariable("TAVROSEL_CONFIG");
    // An unset variable and an empty one are alike: both leave the defaults.
    if (overridePath.isEmpty()) {
        return config;
    }
    QFile file(overridePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read the configuration file %1: %2").arg(overridePath, file.errorString()));
    }
    config->applyOverrides(file.readAll());
    return config;
}

void AppConfig::applyOverrides(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw AppError(QStringLiteral("The configuration file is not a JSON object: %1").arg(error.errorString()));
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&](const Field& f) { return it.key() == QLatin1String(f.first); });
        // A known name is not enough: {"geocoderHost": 5} is refused too, because only text is
        // taken.
        if (field == fields.end() || !it.value().isString()) {
            throw AppError(QStringLiteral("Unknown or non-text configuration setting: %1").arg(it.key()));
        }
        // Entries are assigned as they are read, so a later throw leaves earlier ones replaced in
        // this object; createDefault drops the whole object in that case.
        this->*(field->second) = it.value().toString();
    }
    // Runs after the loop, on the final values, so it covers every token address whether it was
    // overridden or kept its default.
    for (const Field& field : tokenFields) {
        requireTokenAddress(QStringLiteral("The configuration setting %1").arg(QLatin1String(field.first)),
                            this->*(field.second));
    }
}
