/*
 * Keeps one directory listing and a set of referral records in memory and answers the product
 * service's endpoints from them. The constructor registers the handlers and starts the server;
 * each request then runs on a server thread while the test calls the setters and getters from its
 * own. For that reason the profile, status, version and referrals are reached under mutex_. A save
 * replaces the profile, raises the version and answers with the same JSON that a later load
 * returns.
 */
#include "support/FakeProductService.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

void answerJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

FakeProductService::FakeProductService() {
    handle("GET", path("directory/me"), [this](const httplib::Request& request, httplib::Response& response) {
        answerListing(request, response);
    });
    handle("PUT", path("directory/me"), [this](const httplib::Request& request, httplib::Response& response) {
        saveListing(request, response, false);
    });
    handle("POST", path("directory/me"),
           [this](const httplib::Request& request, httplib::Response& response) {
               saveListing(request, response, true);
           });
    handle("POST", path("directory/me/logo"), [](const httplib::Request&, httplib::Response& response) {
        answerJson(response, 200, {{"logoUrl", "https://cdn.example/logo.png"}});
    });
    handle("GET", path("referral"), [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto record = referrals_.find(request.get_param_value("email"));
        if (record == referrals_.end()) {
            answerJson(response, 404, {{"code", "no_referral"}, {"message", "No referral for this e-mail"}});
            return;
        }
        // The record goes out exactly as the test gave it, unparsed, so a test can also supply
        // broken JSON.
        response.set_content(record->second, "application/json");
    });
    handle("POST", path("referral/payout-details"), [](const httplib::Request&, httplib::Response& response) {
        answerJson(response, 200, {{"ok", true}});
    });
    // Comes last because the server reads its routes without a lock once it runs.
    start();
}

FakeProductService::~FakeProductService() {
    // Stops here, not only in the base destructor: the handlers use members that are gone by the
    // time the base destructor runs.
    stop();
}

void FakeProductService::setReferral(const std::string& email, const std::string& recordJson) {
    std::lock_guard lock(mutex_);
    referrals_[email] = recordJson;
}

std::optional<std::string> FakeProductService::savedProfile() const {
    std::lock_guard lock(mutex_);
    return profile_;
}

Json FakeProductService::listingAnswer() const {
    // Precondition: profile_ is set, since it is dereferenced here. Taking mutex_ again would
    // deadlock.
    return {{"id", "41"},
            {"userId", "7"},
            {"status", status_},
            {"reviewNotes", ""},
            {"version", version_},
            {"updatedAt", "2024-05-01T00:00:00Z"},
            {"profile", Json::parse(*profile_)}};
}

void FakeProductService::answerListing(const httplib::Request&, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!profile_) {
        answerJson(response, 404, {{"code", "no_profile"}, {"message", "No directory profile yet"}});
        return;
    }
    answerJson(response, 200, listingAnswer());
}

void FakeProductService::saveListing(const httplib::Request& request, httplib::Response& response,
                                     bool create) {
    std::lock_guard lock(mutex_);
    const bool exists = profile_.has_value();
    if (!exists && !create) {
        answerJson(response, 404, {{"code", "no_profile"}, {"message", "No directory profile yet"}});
        return;
    }
    // With exceptions off, a malformed body parses to a discarded value, which is no object and so
    // gets the 400 below.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("profile")) {
        answerJson(response, 400, {{"code", "bad_request"}, {"message", "profile is required"}});
        return;
    }
    // The first save makes version 1. A save expecting 1 then succeeds and makes it 2; repeating
    // it gets 409. A save that names no version overwrites.
    if (exists && body.contains("expectedVersion") && body.at("expectedVersion") != version_) {
        answerJson(response, 409, {{"code", "version_conflict"}, {"message", "Listing changed elsewhere"}});
        return;
    }
    profile_ = body.at("profile").dump();
    status_ = body.value("status", "draft");
    ++version_;
    answerJson(response, exists ? 200 : 201, listingAnswer());
}
