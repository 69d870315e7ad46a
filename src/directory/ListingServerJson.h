#pragma once

#include "directory/DirectoryListing.h"

// The listing a successful answer of the service carries: identifiers, status, notes, version and
// times from the top level, the shop data from "profile". A local image path in the answer is
// ignored; only the user's own pick sets it.
DirectoryListing listingFromServerResponse(const Json& response);

// The "profile" object of a save: the 13 shop fields, without identifiers, status, version or the
// local image path.
Json listingRequestBody(const DirectoryListing& listing);
