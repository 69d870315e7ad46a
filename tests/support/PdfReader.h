#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reads a PDF with the poppler tools, as a person's PDF reader would.
class PdfReader {
public:
    explicit PdfReader(QString path) : path_(std::move(path)) {}

    // The text of the pages firstPage..lastPage (1-based; 0 for the whole document), in reading layout.
    QString text(int firstPage = 0, int lastPage = 0) const {
        QStringList arguments{QStringLiteral("-layout")};
        if (firstPage > 0) {
            arguments << QStringLiteral("-f") << QString::number(firstPage);
        }
        if (lastPage > 0) {
            arguments << QStringLiteral("-l") << QString::number(lastPage);
        }
        arguments << path_ << QStringLiteral("-");
        return run(QStringLiteral("pdftotext"), arguments);
    }

    int pageCount() const { return infoField(QStringLiteral("Pages")).toInt(); }
    // As pdfinfo prints it, for example "842 x 595 pts (A4)" (the writer rounds to whole points).
    QString pageSize() const { return infoField(QStringLiteral("Page size")); }
    // The embedded font list as pdffonts prints it.
    QString fonts() const { return run(QStringLiteral("pdffonts"), {path_}); }

private:
    QString infoField(const QString& name) const {
        const QString info = run(QStringLiteral("pdfinfo"), {path_});
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    }

    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString path_;
};
