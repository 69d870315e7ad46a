#pragma once

#include <QString>

// What the user reads for a failure recorded as text in a status. The recorded text, which may name
// a class or an address, stays in the status; these words name what failed in the user's terms.
// The program's own sentences pass through unchanged. `service` names who was asked ("Google
// Drive", "Google"), in the language of the words.
QString plainFailureWords(const QString& recorded, const QString& service, bool malay);
