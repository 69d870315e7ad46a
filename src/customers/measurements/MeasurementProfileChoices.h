#pragma once

#include <QString>

#include <optional>

// The three choices of a profile, as the editor holds them, shows them and stores them.

enum class ProfileGender { male, female };
enum class ProfilePosture { erect, normal, stooped };
enum class ShoulderBalance { even, leftLower, rightLower };

// Only "Female" opens as female; every other stored gender as male.
ProfileGender profileGenderFromStored(const QString& stored);
QString storedProfileGender(ProfileGender gender);
QString profileGenderLabel(ProfileGender gender, bool malay);

// "erect"/"Erect" and "stooped"/"Stooped"; anything else, also none, is normal.
ProfilePosture profilePostureFromStored(const std::optional<QString>& stored);
QString storedProfilePosture(ProfilePosture posture);
QString profilePostureLabel(ProfilePosture posture, bool malay);

// "left_lower"/"Left lower" and "right_lower"/"Right lower"; anything else is even.
ShoulderBalance shoulderBalanceFromStored(const std::optional<QString>& stored);
QString storedShoulderBalance(ShoulderBalance balance);
QString shoulderBalanceLabel(ShoulderBalance balance, bool malay);
