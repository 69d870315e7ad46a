#pragma once

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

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
    // The document's title, as a reader shows it.
    QString title() const { return infoField(QStringLiteral("Title")); }

    struct FontUse {
        QString name;  // with the subset's prefix, "ABCDEF+LiberationSans"
        bool embedded = false;
    };
    // Each font the pages use, from pdffonts' table.
    std::vector<FontUse> fontUses() const {
        const QStringList lines = fonts().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        std::vector<FontUse> uses;
        // After two heading lines: name, type (of one or two words), encoding, emb, sub, uni, object, generation.
        for (qsizetype line = 2; line < lines.size(); ++line) {
            const QStringList cells = lines[line].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (cells.size() >= 7) {
                uses.push_back({cells.first(), cells[cells.size() - 5] == QLatin1String("yes")});
            }
        }
        return uses;
    }
    // How many pictures the pages draw, as pdfimages lists them (transparency masks not counted).
    int imageCount() const {
        const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path_})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // After two heading lines: page, number, type, ...
        return int(std::count_if(
            lines.begin() + std::min<qsizetype>(2, lines.size()), lines.end(), [](const QString& line) {
                return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(2) == QLatin1String("image");
            }));
    }

    // The targets of the file's link actions, read from its bytes.
    QStringList uriLinks() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        static const QRegularExpression action(QStringLiteral(R"(/S\s*/URI\s*/URI\s*\(([^)]*)\))"));
        QStringList links;
        for (const QRegularExpressionMatch& match : action.globalMatch(QString::fromLatin1(file.readAll()))) {
            links << match.captured(1);
        }
        return links;
    }

    // A printed word: its page (1-based) and its box in points from the page's top left.
    struct WordPlace {
        int page = 0;
        QRectF box;
        QString text;
    };
    // Every word in reading order, as pdftotext -bbox places it.
    std::vector<WordPlace> words() const {
        const QString html =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path_, QStringLiteral("-")});
        static const QRegularExpression element(QStringLiteral(
            R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
        std::vector<WordPlace> found;
        int page = 0;
        for (const QRegularExpressionMatch& match : element.globalMatch(html)) {
            if (match.captured(0) == QLatin1String("<page ")) {
                ++page;
                continue;
            }
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            found.push_back({page, QRectF(topLeft, bottomRight), match.captured(5)});
        }
        return found;
    }
    // Where a word is first printed.
    std::optional<WordPlace> findWord(const QString& word) const {
        for (const WordPlace& place : words()) {
            if (place.text == word) {
                return place;
            }
        }
        return std::nullopt;
    }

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
