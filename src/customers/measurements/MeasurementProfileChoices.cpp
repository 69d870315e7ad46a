/*
 * Translates the gender, posture and shoulder balance of a profile between enum values, stored
 * strings and labels in English or Malay. Stored strings do not depend on the language, so a
 * profile reads the same after the language changes. Reading accepts more spellings than writing
 * produces, and unknown text falls back to a default instead of failing.
 */
#include "customers/measurements/MeasurementProfileChoices.h"

namespace {

// Both texts are decoded as UTF-8.
QString pick(bool malay, const char* english, const char* malayText) {
    return QString::fromUtf8(malay ? malayText : english);
}

}  // namespace

// The comparison is exact, so "female" in lower case opens as male.
ProfileGender profileGenderFromStored(const QString& stored) {
    return stored == QLatin1String("Female") ? ProfileGender::female : ProfileGender::male;
}

QString storedProfileGender(ProfileGender gender) {
    return gender == ProfileGender::female ? QStringLiteral("Female") : QStringLiteral("Male");
}

QString profileGenderLabel(ProfileGender gender, bool malay) {
    return gender == ProfileGender::female ? pick(malay, "Female", "Perempuan") : pick(malay, "Male", "Lelaki");
}

// An optional without a value is unequal to any string, so a missing posture passes both tests and
// ends as normal without a check of its own.
ProfilePosture profilePostureFromStored(const std::optional<QString>& stored) {
    if (stored == QLatin1String("erect") || stored == QLatin1String("Erect")) {
        return ProfilePosture::erect;
    }
    if (stored == QLatin1String("stooped") || stored == QLatin1String("Stooped")) {
        return ProfilePosture::stooped;
    }
    return ProfilePosture::normal;
}

// Writes the lower-case form, so a posture read as "Erect" is stored as "erect" at the next save.
// The switch has no default, which lets compilers warn when a new posture is not handled.
QString storedProfilePosture(ProfilePosture posture) {
    switch (posture) {
    case ProfilePosture::erect:
        return QStringLiteral("erect");
    case ProfilePosture::stooped:
        return QStringLiteral("stooped");
    case ProfilePosture::normal:
        break;
    }
    return QStringLiteral("normal");
}

QString profilePostureLabel(ProfilePosture posture, bool malay) {
    switch (posture) {
    case ProfilePosture::erect:
        return pick(malay, "Erect", "Tegak");
    case ProfilePosture::stooped:
        return pick(malay, "Stooped", "Bongkok");
    case ProfilePosture::normal:
        break;
    }
    // The word is the same in both languages, so no choice is made.
    return QStringLiteral("Normal");
}

ShoulderBalance shoulderBalanceFromStored(const std::optional<QString>& stored) {
    if (stored == QLatin1String("left_lower") || stored == QLatin1String("Left lower")) {
        return ShoulderBalance::leftLower;
    }
    if (stored == QLatin1String("right_lower") || stored == QLatin1String("Right lower")) {
        return ShoulderBalance::rightLower;
    }
    return ShoulderBalance::even;
}

// Gives the underscore form: a balance read from "Left lower" goes back as "left_lower". The
// labels are separate and must not be stored.
QString storedShoulderBalance(ShoulderBalance balance) {
    switch (balance) {
    case ShoulderBalance::leftLower:
        return QStringLiteral("left_lower");
    case ShoulderBalance::rightLower:
        return QStringLiteral("right_lower");
    case ShoulderBalance::even:
        break;
    }
    return QStringLiteral("even");
}

QString shoulderBalanceLabel(ShoulderBalance balance, bool malay) {
    switch (balance) {
    case ShoulderBalance::leftLower:
        return pick(malay, "Left lower", "Kiri lebih rendah");
    case ShoulderBalance::rightLower:
        return pick(malay, "Right lower", "Kanan lebih rendah");
    case ShoulderBalance::even:
        break;
    }
    return pick(malay, "Even", "Seimbang");
}
