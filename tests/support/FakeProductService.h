#pragma once

#include "support/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

// The product web service on 127.0.0.1. It keeps one directory listing (none at first: a load or a
// PUT answers 404 until a POST creates it), the referral records a test gives it (404
// "no_referral" for any other e-mail) and accepts payout details. Every request is logged with its
// raw bytes (requests()); a save that names another version than the stored one is refused
// with 409 "version_conflict". A test scripts any other answer or fault with script().
class FakeProductService : public LoopbackHttpServer {
public:
    static constexpr const char* root = "/wp-json/qvl/v1/";

    FakeProductService();
    ~FakeProductService() override;

    // The full path of an endpoint, "/wp-json/qvl/v1/" + endpoint.
    static std::string path(const std::string& endpoint) { return root + endpoint; }

    void setReferral(const std::string& email, const std::string& recordJson);
    // The "profile" object of the last listing saved, as sent; none before the first save.
    std::optional<std::string> savedProfile() const;

private:
    using Json = nlohmann::ordered_json;

    // The stored listing as the service answers it; the caller holds the lock.
    Json listingAnswer() const;
    void answerListing(const httplib::Request& request, httplib::Response& response);
    void saveListing(const httplib::Request& request, httplib::Response& response, bool create);

    mutable std::mutex mutex_;
    std::optional<std::string> profile_;
    std::string status_ = "draft";
    int version_ = 0;
    std::map<std::string, std::string> referrals_;
};
