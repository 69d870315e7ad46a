#include "data/DatabaseFileCopy.h"

#include "data/sql/Connection.h"

void copyDatabaseFile(const QString& from, const QString& to) {
    Connection source(from);
    Connection target(to);
    source.copyInto(target);
}
