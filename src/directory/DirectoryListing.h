#pragma once

#include "directory/ServiceJson.h"
#include "platform/core/AppError.h"

#include <QString>

#include <initializer_list>
#include <optional>

// A change of the shop image fields; what is not given stays as it was.
struct ListingLogoChange {
    std::optional<QString> logoUrl;
    // Wins over logoPath.
    bool clearLogoPath = false;
    std::optional<QString> logoPath;
};

// The shop's entry in the public business directory. Its JSON form, keys as the field names in
// this order, is the local cache and travels in the settings export.
struct DirectoryListing {
    std::optional<QString> id;
    std::optional<QString> userId;
    // As received; normalizeListingStatus tells what it means.
    QString status = QStringLiteral("draft");
    QString reviewNotes;
    std::optional<qint64> version;
    std::optional<QString> createdAtIso;
    std::optional<QString> publishedAtIso;
    QString shopName;
    QString logoUrl;
    // The local shop image file; never sent to the service.
    std::optional<QString> logoPath;
    QString address;
    QString postcode;
    QString city;
    QString state;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString contactNumber;
    QString facebook;
    QString instagram;
    QString tiktok;
    QString services;
    std::optional<QString> updatedAtIso;

    bool operator==(const DirectoryListing&) const = default;

    // All 22 keys in field order; absent values as null.
    Json toJson() const;
    // Tolerant of the service's alternative keys and of numbers given as text; throws
    // DirectoryListingFormatError when a plain text field holds something else than text or null.
    static DirectoryListing fromJson(const Json& object);
    DirectoryListing copyWith(const ListingLogoChange& change) const;
};

class DirectoryListingFormatError : public AppError {
public:
    using AppError::AppError;
};

// The first value whose text form, trimmed, is not empty; the fallback when none is. nullptr
// stands for an absent value.
QString firstNonEmptyText(std::initializer_list<const Json*> values, const QString& fallback = {});
