/*
 * Keeps each range's length and its English and Malay texts in one table, which the lookups read
 * by the range's enumeration value. The caption alone is made from the picked days.
 */
#include "orders/list/OrdersRange.h"

namespace {

struct RangeTexts {
    // None marks the picked range; rangeBoundsOf then takes its days from a DateRange.
    std::optional<int> days;
    const char* chipEnglish;
    const char* chipMalay;
    const char* descriptionEnglish;
    const char* descriptionMalay;
};

// In the order of the enumeration.
constexpr std::array<RangeTexts, 4> rangeTexts{{
    {7, "Next 7 days", "7 hari akan datang", "Showing orders due in the next 7 days.",
     "Tunjuk tempahan untuk 7 hari akan datang."},
    {14, "Next 2 weeks", "2 minggu akan datang", "Showing orders due in the next 14 days.",
     "Tunjuk tempahan untuk 14 hari akan datang."},
    {30, "Next month", "Sebulan akan datang", "Showing orders due in the next 30 days.",
     "Tunjuk tempahan untuk 30 hari akan datang."},
    {std::nullopt, "Date range", "Julat tarikh", "Select a start and end date to filter orders.",
     "Pilih tarikh mula dan tarikh akhir untuk tapis tempahan."},
}};

// The enumeration's value is the row: next14Days is 1 and reads the row with 14. Reordering only
// one of the two would give a range another's days and texts.
const RangeTexts& textsOf(OrdersRange range) {
    return rangeTexts[std::size_t(range)];
}

}  // namespace

std::optional<int> rangeDayCount(OrdersRange range) {
    return textsOf(range).days;
}

QString rangeChipText(OrdersRange range, bool malay) {
    return QString::fromUtf8(malay ? textsOf(range).chipMalay : textsOf(range).chipEnglish);
}

QString rangeDescription(OrdersRange range, bool malay) {
    return QString::fromUtf8(malay ? textsOf(range).descriptionMalay : textsOf(range).descriptionEnglish);
}

QString rangeCaption(const DateRange& range) {
    return range.start.toString(Qt::ISODate) + QStringLiteral(" → ") + range.end.toString(Qt::ISODate);
}
