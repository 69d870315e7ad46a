/*
 * Turns the JSON body of a referral answer into a ReferralInfo. It is strict about texts and the
 * two nested objects, where a gap throws, and lenient about numbers, where a gap reads as 0. An
 * answer without figures therefore still gives a record, while one without a code does not.
 */
#include "directory/referral/ReferralInfoReader.h"

#include <cmath>

namespace {

// A text that is not blank, kept as received; none otherwise.
std::optional<QString> nonBlankText(const Json* value) {
    // Other types are not converted: a code sent as the number 123 counts as missing, the text
    // "123" does not.
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    const QString text = QString::fromStdString(value->get_ref<const std::string&>());
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// An absent key, a value of another type and a blank text all end in the same error.
QString requiredText(const Json& object, const char* key, const char* missingMessage) {
    const std::optional<QString> text = nonBlankText(valueAt(object, key));
    if (!text) {
        throw ReferralFormatError(QString::fromLatin1(missingMessage));
    }
    return *text;
}

// Returns a reference, not a copy, so it is good only while the JSON behind it lives.
const Json& requiredObject(const Json& object, const char* key, const char* missingMessage) {
    const Json* value = valueAt(object, key);
    if (!value || !value->is_object()) {
        throw ReferralFormatError(QString::fromLatin1(missingMessage));
    }
    return *value;
}

ReferralStats readReferralStats(const Json& stats) {
    // Filled by position, in the order of the fields of ReferralStats. The commissions are taken
    // as sen without conversion: 1500 stays 1500.
    return {readWholeNumber(valueAt(stats, "total_referrals")),
            readWholeNumber(valueAt(stats, "total_commission")),
            readWholeNumber(valueAt(stats, "pending_commission")),
            readWholeNumber(valueAt(stats, "paid_commission"))};
}

ReferralProgram readReferralProgram(const Json& program) {
    const std::optional<QString> discountType = nonBlankText(valueAt(program, "discount_type"));
    const std::optional<QString> commissionType = nonBlankText(valueAt(program, "commission_type"));
    // The types are required because a value means nothing without one: 10 could be 10% or RM 10.
    if (!discountType) {
        throw ReferralFormatError(QStringLiteral("Missing program.discount_type"));
    }
    if (!commissionType) {
        throw ReferralFormatError(QStringLiteral("Missing program.commission_type"));
    }
    return {*discountType, readNumber(valueAt(program, "discount_value")), *commissionType,
            readNumber(valueAt(program, "commission_value"))};
}

}  // namespace

// The order of the steps decides which gap is reported: a body lacking both code and stats fails
// with the message about the code.
ReferralInfo readReferralInfo(const Json& object) {
    ReferralInfo info;
    info.code = requiredText(object, "code", "Missing referral code");
    info.status = requiredText(object, "status", "Missing referral status");
    info.shareUrl = requiredText(object, "share_url", "Missing referral share_url");
    const Json& stats = requiredObject(object, "stats", "Missing referral stats");
    const Json& program = requiredObject(object, "program", "Missing referral program");
    info.stats = readReferralStats(stats);
    info.program = readReferralProgram(program);
    return info;
}

qint64 readWholeNumber(const Json* value) {
    // The rounding rule is handed in: 2.5 gives 3 and -2.5 gives -3.
    return value ? wholeNumberOf(*value, [](double v) { return std::round(v); }).value_or(0) : 0;
}

double readNumber(const Json* value) {
    return value ? realNumberOf(*value).value_or(0) : 0;
}
