#pragma once

#include "data/sql/DatabaseError.h"

// A database file whose schema version this program cannot use: one written by a newer version of
// the program, or one no version writes. The file is left as it was. Its text is the English one;
// the start-up screen tells it in the user's language.
class SchemaVersionError : public DatabaseError {
public:
    SchemaVersionError(const QString& filePath, int storedVersion);

    QString localizedText(bool malay) const;

private:
    static QString describe(const QString& filePath, int storedVersion, bool malay);

    QString filePath_;
    int storedVersion_;
};
