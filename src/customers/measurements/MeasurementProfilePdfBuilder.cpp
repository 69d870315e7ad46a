/*
 * Lays out one profile as a PDF page flow and saves it under a name made from the customer, the
 * label and the day. The builder draws from top to bottom: each helper draws at the document's
 * cursor and moves it on, so the order of calls is the order on paper. The finished document then
 * goes to the file saver together with the name. The builder holds no state, and everything about
 * the profile comes in through the input.
 */
#include "customers/measurements/MeasurementProfilePdfBuilder.h"

#include "documents/pdf/BrandingFooter.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFileSaver.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfTable.h"
#include "documents/pdf/PdfText.h"
#include "documents/pdf/PdfTextColumn.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

const PdfPageFormat profilePage{QPageSize::A4, QPageLayout::Portrait, 56.69};
const QColor lightGrey(189, 189, 189);
constexpr double bodySize = 11;

QFont bodyFont() {
    return pdfFont(bodySize);
}
QFont headingFont() {
    return pdfFont(12, true);
}

// Sets two columns side by side, each half the page wide and centred against the taller one. With
// heights of 80 and 30, the row is 80 high and the right column starts (80 - 30) / 2 = 25 lower.
void addHeader(PdfDocument& document, const MeasurementProfilePdfInput& input, const QDate& date) {
    const double half = document.contentWidth() / 2;
    PdfTextColumn left;
    left.addLine(QStringLiteral("Measurement profile"), pdfFont(18, true));
    left.addGap(4);
    left.addLine(QStringLiteral("Customer: ") + input.customer, bodyFont());
    left.addLine(QStringLiteral("Profile: ") + input.profileLabel, bodyFont());
    left.addLine(QStringLiteral("Gender: ") + input.gender, bodyFont());
    PdfTextColumn right;
    right.addLine(QStringLiteral("Date: ") + date.toString(Qt::ISODate), bodyFont());
    right.addLine(QStringLiteral("Units: ") + input.unit, bodyFont());
    const double leftHeight = left.height(document, half);
    const double rightHeight = right.height(document, half);
    const double height = std::max(leftHeight, rightHeight);
    const double top = document.cursorY();
    left.draw(document, 0, top + (height - leftHeight) / 2, half);
    right.draw(document, half, top + (height - rightHeight) / 2, half, Qt::AlignRight);
    // The columns are drawn at given positions, so the cursor is moved once, past the taller of
    // them.
    document.advance(height);
}

void addGroup(PdfDocument& document, const QString& heading, const MeasurementValues& values,
              const QString& unit) {
    // A group with no filled measurements leaves out its heading as well.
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
        // The value is printed as the text it came in, so "36.5" with the unit "cm" reads "36.5
        // cm".
        table.addRow({label, value + QLatin1Char(' ') + unit});
    }
    table.draw(document);
    document.advance(8);
}

// "Measurement profile: Siti (Baju Kurung)", without the brackets when the profile has no label.
QString profileTitle(const MeasurementProfilePdfInput& input) {
    const QString label = input.profileLabel.trimmed();
    return QStringLiteral("Measurement profile: ") + input.customer.trimmed() +
           (label.isEmpty() ? QString() : QStringLiteral(" (") + label + QLatin1Char(')'));
}

// Each part of a file name stays within this many bytes of UTF-8, so the whole name stays under 143
// bytes, the shortest limit of the usual Linux file systems (an encrypted home folder).
constexpr qsizetype maxPartBytes = 56;
// Hexadecimal digits of the digest that end a cut part. With two full parts the name takes 8 + 56
// + 1 + 56 + 1 + 10 + 4 = 136 bytes, counting "profile_", the separators, the date and ".pdf".
constexpr qsizetype digestLength = 8;

// Letters and digits of every script, with the marks that complete them (Tamil and Arabic vowels).
bool keptInFileName(char32_t character) {
    return QChar::isLetterOrNumber(character) || QChar::isMark(character);
}

// Goes by whole code points, so a cut never leaves half a character. With a limit of 47 and
// letters of three bytes each, 15 letters (45 bytes) are kept, as the next would reach 48.
QString leadingUtf8Bytes(const QString& text, qsizetype maxBytes) {
    QString kept;
    qsizetype bytes = 0;
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        bytes += one.toUtf8().size();
        if (bytes > maxBytes) {
            break;
        }
        kept += one;
    }
    return kept;
}

// Replaces each run of other characters by a single "_": "Siti & Co." becomes "Siti_Co_". Slashes
// go the same way, so a name cannot add a folder to the path. Empty text gives an empty part.
QString fileNamePart(const QString& text) {
    QString part;
    bool inRun = false;
    for (const char32_t character : text.toUcs4()) {
        if (keptInFileName(character)) {
            part += QString::fromUcs4(&character, 1);
        } else if (!inRun) {
            part += QLatin1Char('_');
        }
        inRun = !keptInFileName(character);
    }
    // Measured in bytes, not characters: 20 Tamil letters already take 60 bytes and are cut.
    if (part.toUtf8().size() <= maxPartBytes) {
        return part;
    }
    // A cut part ends in a digest of the whole text, so long names that begin alike keep apart.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Leaves room for the separator and the digest: 56 - 8 - 1 = 47 bytes of the readable text,
    // then "_" and 8 digits, so the part is at most 56 bytes again.
    return leadingUtf8Bytes(part, maxPartBytes - digestLength - 1) + QLatin1Char('_') +
           QString::fromLatin1(digest.left(digestLength));
}

}  // namespace

QString measurementProfileFileName(const QString& customer, const QString& profileLabel, const QDate& date) {
    return QStringLiteral("profile_%1_%2_%3.pdf")
        .arg(fileNamePart(customer), fileNamePart(profileLabel), date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString MeasurementProfilePdfBuilder::buildMeasurementProfilePdf(
    const MeasurementProfilePdfInput& input) const {
    const QImage logo = loadProductLogo();
    // Read once and used for both the header and the file name, so the two agree even when
    // printing runs past midnight.
    const QDate today = appClock().now().toLocalTime().date();

    PdfDocument document(profilePage, profileTitle(input));
    addHeader(document, input, today);
    document.advance(12);
    addGroup(document, QStringLiteral("Body measurements"), input.bodyValues, input.unit);
    addGroup(document, QStringLiteral("Arm measurements"), input.armValues, input.unit);
    addGroup(document, QStringLiteral("Waist to hem"), input.waistToHemValues, input.unit);
    // Posture and shoulder balance are printed for every profile, unlike the measurement groups,
    // which may be absent.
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
    brandingFooter(document, logo);
    // finish() comes after the last drawing call, since its result is what gets written.
    return savePdfFile(ProgramFiles::measurementProfilesFolder().name(),
                       measurementProfileFileName(input.customer, input.profileLabel, today),
                       document.finish());
}

const MeasurementProfilePdfBuilder& measurementProfilePdfBuilder() {
    static const MeasurementProfilePdfBuilder builder;
    return builder;
}
