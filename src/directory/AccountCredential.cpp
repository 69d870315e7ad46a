/*
 * Tests a credential for completeness and turns it into the pairs a call sends. The first three
 * pairs are added even when empty, so callers check isComplete first.
 */
#include "directory/AccountCredential.h"

bool AccountCredential::isComplete() const {
    return !googleUserId.isEmpty() && !googleEmail.isEmpty() && !token.isEmpty();
}

ServiceFields credentialFields(const AccountCredential& credential) {
    ServiceFields fields{
        {QStringLiteral("google_user_id"), credential.googleUserId},
        {QStringLiteral("google_email"), credential.googleEmail},
        {tokenFieldKey, credential.token},
    };
    if (credential.appInstallId && !credential.appInstallId->isEmpty()) {
        fields.append({QStringLiteral("app_install_id"), *credential.appInstallId});
    }
    return fields;
}
