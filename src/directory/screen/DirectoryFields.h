#pragma once

#include <array>

class ListingField;
class QWidget;

struct DirectoryListing;

// The ten text fields of the directory form, in form order, with their labels, hints and checks.
struct DirectoryFields {
    explicit DirectoryFields(QWidget* parent);

    // Each field's text replaced by the listing's value.
    void fill(const DirectoryListing& listing);
    // Copies the trimmed texts (the postcode as its digits alone) into the listing.
    void copyInto(DirectoryListing& listing) const;
    // Checks every field, showing each message; true when all are fine.
    bool validateAll();
    // The ten fields in form order.
    std::array<ListingField*, 10> all() const;

    ListingField* shopName;
    ListingField* address;
    ListingField* postcode;
    ListingField* city;
    ListingField* state;
    ListingField* contactNumber;
    ListingField* facebook;
    ListingField* instagram;
    ListingField* tiktok;
    ListingField* services;
};
