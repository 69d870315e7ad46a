#include "customers/measurements/MeasurementProfileFields.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using Row = MeasurementProfile;
using Companion = MeasurementProfilesCompanion;

MeasurementProfileField field(const char* id, MeasurementGroup group, std::optional<double> Row::*stored,
                              Value<std::optional<double>> Companion::*written) {
    return {QString::fromLatin1(id), group, stored, written};
}

}  // namespace

const std::vector<MeasurementProfileField>& measurementProfileFields() {
    using enum MeasurementGroup;
    static const std::vector<MeasurementProfileField> fields{
        field("head", body, &Row::length, &Companion::length),
        field("neck", body, &Row::neckCircumference, &Companion::neckCircumference),
        field("shoulderWidth", body, &Row::shoulderWidth, &Companion::shoulderWidth),
        field("shoulderToBust", body, &Row::shoulderToBust, &Companion::shoulderToBust),
        field("chestCircumferenceNew", body, &Row::chestCircumferenceNew, &Companion::chestCircumferenceNew),
        field("frontChestWidth", body, &Row::frontChestWidth, &Companion::frontChestWidth),
        field("backChestWidthNew", body, &Row::backChestWidthNew, &Companion::backChestWidthNew),
        field("bustToBust", body, &Row::bustToBust, &Companion::bustToBust),
        field("shoulderToWaist", body, &Row::shoulderToWaist, &Companion::shoulderToWaist),
        field("shoulderToWaistBack", body, &Row::shoulderToWaistBack, &Companion::shoulderToWaistBack),
        field("shoulderToHem", body, &Row::shoulderToHem, &Companion::shoulderToHem),
        field("chestDepth", body, &Row::chestDepth, &Companion::chestDepth),
        field("armhole", arms, &Row::armhole, &Companion::armhole),
        field("bicep", arms, &Row::bicepCircumference, &Companion::bicepCircumference),
        field("elbow", arms, &Row::elbowCircumference, &Companion::elbowCircumference),
        field("chestLegacy", arms, &Row::chest, &Companion::chest),
        field("wrist", arms, &Row::wristCircumference, &Companion::wristCircumference),
        field("sleeveLength", arms, &Row::sleeveLength, &Companion::sleeveLength),
        field("backWidthLegacy", arms, &Row::backWidth, &Companion::backWidth),
        field("underbust", arms, &Row::underbust, &Companion::underbust),
        field("trouserWaist", arms, &Row::trouserWaist, &Companion::trouserWaist),
        field("waist", waistToHem, &Row::waist, &Companion::waist),
        field("hip", waistToHem, &Row::hip, &Companion::hip),
        field("riseBack", waistToHem, &Row::riseBack, &Companion::riseBack),
        field("thigh", waistToHem, &Row::thighCircumference, &Companion::thighCircumference),
        field("knee", waistToHem, &Row::kneeCircumference, &Companion::kneeCircumference),
        field("riseFront", waistToHem, &Row::riseFront, &Companion::riseFront),
        field("outseam", waistToHem, &Row::outseam, &Companion::outseam),
        field("legOpening", waistToHem, &Row::legOpening, &Companion::legOpening),
    };
    return fields;
}

QString measurementText(double value) {
    // Shortest round-trip text; std::to_chars is locale-independent.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, end - buffer);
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
    const char* begin = latin.data() + (latin.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, latin.data() + latin.size(), value);
    if (error != std::errc() || end != latin.data() + latin.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
