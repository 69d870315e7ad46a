/*
 * Pairs the id of each built-in measurement with the two places it lives, and turns measurements
 * into text and back. The form walks the table to make its inputs, reading a loaded profile
 * through the stored pointer and showing it with measurementText. On saving it walks the same
 * table, parses the typed text with parseMeasurementText and assigns the result through the
 * written pointer. A measurement added to the table therefore reaches loading, checking and saving
 * without further code there.
 */
#include "customers/measurements/MeasurementProfileFields.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using Row = MeasurementProfile;
using Companion = MeasurementProfilesCompanion;

// Takes pointers to members, not values, so one table serves any profile: row.*stored reads the
// column and companion.*written sets it. Both pointers in an entry must name the same column, or a
// value would be loaded from one and saved to another.
MeasurementProfileField field(const char* id, std::optional<double> Row::*stored,
                              Value<std::optional<double>> Companion::*written) {
    return {QString::fromLatin1(id), stored, written};
}

}  // namespace

const std::vector<MeasurementProfileField>& measurementProfileFields() {
    // Built on the first call and kept for the program's life, so callers may hold the returned
    // reference.
    static const std::vector<MeasurementProfileField> fields{
        field("head", &Row::length, &Companion::length),
        field("neck", &Row::neckCircumference, &Companion::neckCircumference),
        field("shoulderWidth", &Row::shoulderWidth, &Companion::shoulderWidth),
        field("shoulderToBust", &Row::shoulderToBust, &Companion::shoulderToBust),
        field("chestCircumferenceNew", &Row::chestCircumferenceNew, &Companion::chestCircumferenceNew),
        field("frontChestWidth", &Row::frontChestWidth, &Companion::frontChestWidth),
        field("backChestWidthNew", &Row::backChestWidthNew, &Companion::backChestWidthNew),
        field("bustToBust", &Row::bustToBust, &Companion::bustToBust),
        field("shoulderToWaist", &Row::shoulderToWaist, &Companion::shoulderToWaist),
        field("shoulderToWaistBack", &Row::shoulderToWaistBack, &Companion::shoulderToWaistBack),
        field("shoulderToHem", &Row::shoulderToHem, &Companion::shoulderToHem),
        field("chestDepth", &Row::chestDepth, &Companion::chestDepth),
        field("armhole", &Row::armhole, &Companion::armhole),
        field("bicep", &Row::bicepCircumference, &Companion::bicepCircumference),
        field("elbow", &Row::elbowCircumference, &Companion::elbowCircumference),
        field("chestLegacy", &Row::chest, &Companion::chest),
        field("wrist", &Row::wristCircumference, &Companion::wristCircumference),
        field("sleeveLength", &Row::sleeveLength, &Companion::sleeveLength),
        field("backWidthLegacy", &Row::backWidth, &Companion::backWidth),
        field("underbust", &Row::underbust, &Companion::underbust),
        field("trouserWaist", &Row::trouserWaist, &Companion::trouserWaist),
        field("waist", &Row::waist, &Companion::waist),
        field("hip", &Row::hip, &Companion::hip),
        field("riseBack", &Row::riseBack, &Companion::riseBack),
        field("thigh", &Row::thighCircumference, &Companion::thighCircumference),
        field("knee", &Row::kneeCircumference, &Companion::kneeCircumference),
        field("riseFront", &Row::riseFront, &Companion::riseFront),
        field("outseam", &Row::outseam, &Companion::outseam),
        field("legOpening", &Row::legOpening, &Companion::legOpening),
    };
    return fields;
}

QString measurementText(double value) {
    // Shortest round-trip text; std::to_chars is locale-independent.
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // error needs no check.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, end - buffer);
    // Only plain whole numbers gain the suffix: 36 becomes 36.0 and 36.5 stays. 100000 comes out
    // as 1e+05, where a suffix would spoil the exponent; the parser reads that form back.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

std::optional<double> parseMeasurementText(const QString& text) {
    // Checked by pattern first: from_chars alone would accept "inf" and "nan" and stop at "36 cm".
    static const QRegularExpression literal(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QString trimmed = text.trimmed();
    if (!literal.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    const std::string latin = trimmed.toStdString();
    // from_chars rejects a leading plus that the pattern allows, so +36.5 is read from the 3.
    // front() is valid because the pattern requires at least one digit.
    const char* begin = latin.data() + (latin.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, latin.data() + latin.size(), value);
    // The pattern limits the shape, not the size: 1e999 matches but is out of range for a double
    // and gives no value.
    if (error != std::errc() || end != latin.data() + latin.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
