#pragma once

#include "platform/core/Provider.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

struct PostcodeEntry {
    QString city;
    QString state;
    bool operator==(const PostcodeEntry&) const = default;
};

// The Malaysian postcode table shipped with the program: postcode -> city and state. Built from the
// asset at the first lookup and kept for the life of the object; an asset of another shape gives an
// empty table.
class PostcodeLookup {
public:
    using AssetLoader = std::function<QByteArray()>;

    // Reads the bundled asset unless a loader is given.
    explicit PostcodeLookup(AssetLoader loadAsset = {});

    // Non-digits are removed first; anything but exactly five digits finds nothing.
    std::optional<PostcodeEntry> lookup(const QString& postcode);

private:
    void build();

    AssetLoader loadAsset_;
    std::optional<QHash<QString, PostcodeEntry>> table_;
};

// One table serves the whole run of the program.
extern const Provider<PostcodeLookup> postcodeLookupProvider;

// The digits 0-9 of a text, everything else removed.
QString postcodeDigits(const QString& text);
