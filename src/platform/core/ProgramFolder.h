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
    // A file of one of those names that a kill or crash left under its temporary name.
    bool isUnfinishedFileName(const QString& fileName) const;

private:
    QString name_;
    std::vector<QRegularExpression> fileNames_;
};

// The lasting name of a file still being written beside it: its temporary name is the lasting one, a
// dot and six letters or digits (QSaveFile names its temporaries so, and StampedFile follows it). Empty
// for any other name.
QString lastingNameOfUnfinished(const QString& fileName);
