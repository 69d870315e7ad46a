/*
 * Translates between the service's JSON and the listing. Answers are flattened into one object and
 * read by DirectoryListing::fromJson; request bodies are picked from the output of toJson, so both
 * directions share its key names.
 */
#include "directory/ListingServerJson.h"

#include <utility>

namespace {

// Top-level keys of an answer and the key each takes in the listing's JSON.
const std::pair<const char*, const char*> topLevelKeys[] = {
    {"id", "id"},
    {"userId", "userId"},
    {"status", "status"},
    {"reviewNotes", "reviewNotes"},
    {"version", "version"},
    {"createdAt", "createdAt"},
    {"publishedAt", "publishedAt"},
    {"updatedAt", "updatedAtIso"},
};

}  // namespace

DirectoryListing listingFromServerResponse(const Json& response) {
    const auto profile = response.find("profile");
    // A missing or malformed profile becomes an empty object, and the top-level values are still
    // read.
    Json merged = profile != response.end() && profile->is_object() ? *profile : Json::object();
    for (const auto& [from, to] : topLevelKeys) {
        const auto value = response.find(from);
        // Null is written even when the answer lacks the key, so a "status" inside the profile can
        // never stand in for the top-level one.
        merged[to] = value != response.end() ? *value : Json(nullptr);
    }
    merged.erase("logoPath");
    return DirectoryListing::fromJson(merged);
}

Json listingRequestBody(const DirectoryListing& listing) {
    const Json full = listing.toJson();
    Json body = Json::object();
    for (const char* key : {"shopName", "address", "postcode", "city", "state", "latitude", "longitude",
                            "contactNumber", "facebook", "instagram", "tiktok", "services", "logoUrl"}) {
        body[key] = full.at(key);
    }
    return body;
}
