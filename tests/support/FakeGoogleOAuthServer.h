#pragma once

#include "platform/core/AppConfig.h"
#include "support/LoopbackHttpServer.h"

#include <QByteArray>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Google's authorisation, token, user-info and revoke endpoints on 127.0.0.1, with a photo to
// download. The authorisation page answers at once as the user's choice says: it redirects the
// browser to the redirect_uri with a code and the request's state, or with access_denied. The token
// endpoint checks the PKCE verifier against the challenge of its code.
// Scopes granted before come with every later grant that asks for include_granted_scopes.
class FakeGoogleOAuthServer : public LoopbackHttpServer {
public:
    enum class Choice { approve, deny };
    struct Account {
        std::string subject = "10769150350006150715113082367";
        std::string email = "siti@kedaijahit.my";
        std::string name = "Siti Aminah";
        bool withPicture = true;
    };
    static constexpr const char* clientId = "tavrosel-test.apps.googleusercontent.com";

    FakeGoogleOAuthServer();
    ~FakeGoogleOAuthServer() override;

    // Every Google address of the configuration pointed at this server.
    AppConfig config() const;
    std::string photoUrl() const;
    std::string photoBytes() const { return photo_; }

    void setChoice(Choice choice);
    void setAccount(Account account);
    // ID tokens issued from now on name this client instead of ours.
    void setIdTokenAudience(std::string audience);
    // Scopes the user leaves out when granting (for example a Drive scope).
    void setWithheldScope(std::string scope);

    // Requests of the token endpoint, only those of this grant type when one is given.
    int tokenRequests(const std::string& grantType = {}) const;
    // Every token it handed out (access, refresh, ID tokens as JWTs), and those revoked.
    std::vector<std::string> issuedTokens() const;
    std::vector<std::string> revokedTokens() const;
    std::string currentAccessToken() const;

private:
    struct PendingCode {
        std::string challenge;
        std::string redirectUri;
        std::string scope;
    };
    void authorize(const httplib::Request& request, httplib::Response& response);
    void token(const httplib::Request& request, httplib::Response& response);
    void userInfo(const httplib::Request& request, httplib::Response& response);
    void revoke(const httplib::Request& request, httplib::Response& response);
    std::string grant(const std::string& scope, bool withRefreshToken);
    std::string newToken(const std::string& kind);
    // A JWT like Google's: our client as audience, the account's subject and e-mail, one hour.
    std::string newIdToken();

    mutable std::mutex mutex_;
    Choice choice_ = Choice::approve;
    Account account_;
    std::string withheldScope_;
    std::string audience_;
    // What the user granted so far; a request with include_granted_scopes=true gets these too.
    std::set<std::string> granted_;
    std::map<std::string, PendingCode> codes_;
    std::map<std::string, std::string> refreshTokenScopes_;
    std::set<std::string> validAccessTokens_;
    std::vector<std::string> issued_;
    std::vector<std::string> revoked_;
    std::string currentAccessToken_;
    int counter_ = 0;
    std::string photo_;
};
