/*
 * Turns a listing's status text into a label with two colours and paints them as a rounded pill.
 * setStatus asks listingStatusLook for the look and rebuilds both the text and the style sheet
 * from it, so the two can't drift apart.
 */
#include "directory/screen/ListingStatusChip.h"

ListingStatusLook listingStatusLook(const QString& status) {
    // Case and surrounding blanks don't count: " Live " becomes "live" and shows as "Approved".
    const QString key = status.trimmed().toLower();
    if (key == u"submitted") {
        return {QStringLiteral("Submitted"), QColor(0xF6EFCF), QColor(0x7B6000)};
    }
    if (key == u"approved" || key == u"live") {
        return {QStringLiteral("Approved"), QColor(0xDDF5E4), QColor(0x1E6F34)};
    }
    if (key == u"rejected") {
        return {QStringLiteral("Rejected"), QColor(0xFBE1E2), QColor(0x9E1E24)};
    }
    // Anything not matched above, an empty or unknown status included, shows as a draft.
    return {QStringLiteral("Draft"), QColor(0xE7E7EA), QColor(0x3D3D45)};
}

ListingStatusChip::ListingStatusChip(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("listingStatusChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStatus(QStringLiteral("draft"));
}

void ListingStatusChip::setStatus(const QString& status) {
    const ListingStatusLook look = listingStatusLook(status);
    setText(look.label);
    // QColor::name() gives the "#rrggbb" form that style sheets read, such as "#f6efcf" for the
    // submitted background.
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 12px; padding: 5px 10px; "
                                 "font-weight: bold; font-size: 12pt; }")
                      .arg(look.background.name(), look.text.name()));
}
