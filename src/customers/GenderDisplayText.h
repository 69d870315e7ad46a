#pragma once

#include <QString>

// The gender as shown on a profile: "Male" / "Lelaki" and "Female" / "Perempuan" in any letter case,
// "No gender set" / "Tiada jantina ditetapkan" when blank, anything else as stored (trimmed).
QString genderDisplayText(const QString& gender, bool malay);
