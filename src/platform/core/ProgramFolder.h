#pragma once

#include <QRegularExpression>
#include <QString>

#include <initializer_list>
#include <vector>

// A folder the program writes into, and the forms of the names it gives the files there. A file whose
// name has none of these forms is not the program's, even inside this folder.
class ProgramFolder {
public:
    // Each pattern describes a whole file name.
    ProgramFolder(QString name, std::initializer_list<const char*> fileNamePatterns);

    const QString& name() const { return name_; }
    bool isProgramFileName(const QString& fileName) const;

private:
    QString name_;
    std::vector<QRegularExpression> fileNames_;
};
