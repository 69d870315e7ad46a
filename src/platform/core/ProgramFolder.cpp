/*
 * Matches names against a folder's forms, both lasting names and the temporary ones files carry
 * while they are written.
 */
#include "platform/core/ProgramFolder.h"

ProgramFolder::ProgramFolder(QString name, std::initializer_list<const char*> fileNamePatterns)
    : name_(std::move(name)) {
    for (const char* pattern : fileNamePatterns) {
        fileNames_.emplace_back(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    }
}

bool ProgramFolder::isProgramFileName(const QString& fileName) const {
    for (const QRegularExpression& form : fileNames_) {
        if (form.match(fileName).hasMatch()) {
            return true;
        }
    }
    return false;
}

bool ProgramFolder::isUnfinishedFileName(const QString& fileName) const {
    const QString lasting = lastingNameOfUnfinished(fileName);
    return !lasting.isEmpty() && isProgramFileName(lasting);
}

QString lastingNameOfUnfinished(const QString& fileName) {
    // The suffix must be exactly six characters: "a.pdf.Ab12Cd" gives "a.pdf", while "a.pdf" does
    // not match and so captures an empty string.
    static const QRegularExpression unfinished(QStringLiteral(R"(^(.+)\.[A-Za-z0-9]{6}$)"));
    return unfinished.match(fileName).captured(1);
}
