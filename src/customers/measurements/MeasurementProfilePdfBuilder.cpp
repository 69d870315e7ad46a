#include "customers/measurements/MeasurementProfilePdfBuilder.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFileSaver.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfLink.h"
#include "documents/pdf/PdfTable.h"
#include "documents/pdf/PdfText.h"
#include "platform/core/AppConfig.h"
#include "platform/core/AppError.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const PdfPageFormat profilePage{QPageSize::A4, QPageLayout::Portrait, 56.69};
const QColor lightGrey(189, 189, 189);
const QColor footerGrey(117, 117, 117);
const QColor linkBlue(33, 150, 243);
constexpr double bodySize = 11;

QFont bodyFont() {
    return pdfFont(bodySize);
}
QFont headingFont() {
    return pdfFont(12, true);
}

double linesHeight(const PdfDocument& document, const QStringList& lines, const QList<QFont>& fonts,
                   const QList<double>& gapsAfter, double width) {
    double height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        height += wrappedTextHeight(document, lines[i], fonts[i], width) + gapsAfter[i];
    }
    return height;
}

void drawLines(PdfDocument& document, double top, double left, double width, const QStringList& lines,
               const QList<QFont>& fonts, const QList<double>& gapsAfter, Qt::Alignment alignment) {
    double y = top;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double height = wrappedTextHeight(document, lines[i], fonts[i], width);
        drawWrappedText(document, QRectF(left, y, width, height), lines[i], fonts[i], alignment);
        y += height + gapsAfter[i];
    }
}

void addHeader(PdfDocument& document, const MeasurementProfilePdfInput& input, const QDate& date) {
    const double half = document.contentWidth() / 2;
    const QStringList left{
        QStringLiteral("Measurement profile"), QStringLiteral("Customer: ") + input.customer,
        QStringLiteral("Profile: ") + input.profileLabel, QStringLiteral("Gender: ") + input.gender};
    const QList<QFont> leftFonts{pdfFont(18, true), bodyFont(), bodyFont(), bodyFont()};
    const QList<double> leftGaps{4, 0, 0, 0};
    const QStringList right{QStringLiteral("Date: ") + date.toString(Qt::ISODate),
                            QStringLiteral("Units: ") + input.unit};
    const QList<QFont> rightFonts{bodyFont(), bodyFont()};
    const QList<double> rightGaps{0, 0};
    const double leftHeight = linesHeight(document, left, leftFonts, leftGaps, half);
    const double rightHeight = linesHeight(document, right, rightFonts, rightGaps, half);
    const double height = std::max(leftHeight, rightHeight);
    const double top = document.cursorY();
    drawLines(document, top + (height - leftHeight) / 2, 0, half, left, leftFonts, leftGaps, Qt::AlignLeft);
    drawLines(document, top + (height - rightHeight) / 2, half, half, right, rightFonts, rightGaps,
              Qt::AlignRight);
    document.advance(height);
}

void addGroup(PdfDocument& document, const QString& heading, const MeasurementValues& values,
              const QString& unit) {
    if (values.isEmpty()) {
        return;
    }
    addParagraph(document, heading, headingFont());
    document.advance(4);
    PdfTable table({{QString(), 1, Qt::AlignLeft}, {QString(), 1, Qt::AlignRight}}, bodyFont());
    table.setHeadingRowShown(false);
    table.setLineColour(lightGrey);
    table.setVerticallyCentred(true);
    for (const auto& [label, value] : values) {
        table.addRow({label, value + QLatin1Char(' ') + unit});
    }
    table.draw(document);
    document.advance(8);
}

void addRule(PdfDocument& document) {
    document.ensureRoom(16);
    QPainter& painter = document.painter();
    painter.save();
    painter.setPen(QPen(lightGrey, 0.5));
    const double y = document.cursorY() + 8;
    painter.drawLine(QPointF(0, y), QPointF(document.contentWidth(), y));
    painter.restore();
    document.advance(16);
}

void addFooter(PdfDocument& document, const QImage& logo) {
    const double width = document.contentWidth();
    const QString sentence = QStringLiteral(
        "Tavrosel is a mobile-first tailoring app to manage customers, measurements, orders and invoices.");
    const QUrl site(appConfig().productWebsiteLink);
    const QString host = site.host();
    const QFont small = pdfFont(8);
    const double sentenceHeight = wrappedTextHeight(document, sentence, small, width);
    const double linkHeight = linkTextHeight(document, host, small, width);
    document.ensureRoom(20 + 4 + sentenceHeight + 2 + linkHeight);
    drawImageInBox(document, logo, QRectF(0, document.cursorY(), width, 20), Qt::AlignRight);
    document.advance(24);
    drawWrappedText(document, QRectF(0, document.cursorY(), width, sentenceHeight), sentence, small,
                    Qt::AlignRight, footerGrey);
    document.advance(sentenceHeight + 2);
    drawLinkText(document, QRectF(0, document.cursorY(), width, linkHeight), host, site, small, linkBlue,
                 Qt::AlignRight);
    document.advance(linkHeight);
}

QString fileNamePart(const QString& text) {
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9]+"));
    return QString(text).replace(others, QStringLiteral("_"));
}

}  // namespace

QString measurementProfileFileName(const QString& customer, const QString& profileLabel, const QDate& date) {
    return QStringLiteral("profile_%1_%2_%3.pdf")
        .arg(fileNamePart(customer), fileNamePart(profileLabel), date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString MeasurementProfilePdfBuilder::buildMeasurementProfilePdf(
    const MeasurementProfilePdfInput& input) const {
    const QImage logo(QStringLiteral(":/assets/full_logo.webp"));
    if (logo.isNull()) {
        throw AppError(QStringLiteral("The logo for the profile PDF cannot be read"));
    }
    const QDate today = appClock().now().toLocalTime().date();

    PdfDocument document(profilePage);
    addHeader(document, input, today);
    document.advance(12);
    addGroup(document, QStringLiteral("Body measurements"), input.bodyValues, input.unit);
    addGroup(document, QStringLiteral("Arm measurements"), input.armValues, input.unit);
    addGroup(document, QStringLiteral("Waist to hem"), input.waistToHemValues, input.unit);
    addParagraph(document, QStringLiteral("Posture & fit"), headingFont());
    document.advance(4);
    addParagraph(document, QStringLiteral("Posture: ") + input.posture, bodyFont());
    addParagraph(document, QStringLiteral("Shoulder balance: ") + input.shoulderBalance, bodyFont());
    if (input.notes) {
        document.advance(8);
        addParagraph(document, QStringLiteral("Notes"), headingFont());
        document.advance(4);
        addParagraph(document, *input.notes, bodyFont());
    }
    document.advance(16);
    addRule(document);
    addFooter(document, logo);
    return savePdfFile(ProgramFiles::measurementProfilesFolder().name(),
                       measurementProfileFileName(input.customer, input.profileLabel, today),
                       document.finish());
}

const MeasurementProfilePdfBuilder& measurementProfilePdfBuilder() {
    static const MeasurementProfilePdfBuilder builder;
    return builder;
}
