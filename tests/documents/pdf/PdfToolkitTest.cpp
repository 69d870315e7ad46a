/*
 * Exercises the PDF building blocks together: a document is filled with paragraphs and tables,
 * finish() turns it into bytes, and savePdfFile() writes these under the app's documents folder.
 * Most checks then read the saved file back, so they cover what a reader of the PDF gets and not
 * only the toolkit's own figures. The last two tests cover the edges, a save that cannot succeed
 * and picture files that cannot be loaded. TempAppPaths has to exist before anything is saved,
 * since the expected paths are taken from it.
 */
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFileSaver.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfTable.h"
#include "documents/pdf/PdfText.h"
#include "platform/core/AppError.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const PdfPageFormat portraitA4{QPageSize::A4, QPageLayout::Portrait, 24};

TEST(PdfToolkitTest, TableRowsMoveWholeToTheNextPageAndTheHeadingIsPrintedOnce) {
    TempAppPaths paths;
    PdfDocument document(portraitA4, QStringLiteral("Toolkit"));
    // Text above the table makes it start partway down the page, so the first page break does not
    // fall after a full page of rows.
    addParagraph(document, QStringLiteral("Invoice for Kedai Jahit Ali"), pdfFont(20, true));
    PdfTable table({{QStringLiteral("Item"), 3}, {QStringLiteral("Amount"), 1, Qt::AlignRight}}, pdfFont(12));
    table.setVerticallyCentred(true);
    for (int i = 1; i <= 80; ++i) {
        // Every tenth row wraps onto three lines; a split one would show its lines on two pages.
        const QString item = i % 10 == 0 ? QStringLiteral("Row %1 first line\nsecond line\nthird line %1").arg(i)
                                         : QStringLiteral("Row %1").arg(i);
        table.addRow({item, QStringLiteral("%1.00").arg(i)});
    }
    table.draw(document);
    const QString path = savePdfFile(QStringLiteral("invoices"), QStringLiteral("test.pdf"), document.finish());

    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(paths.documents()).filePath("invoices"));
    const PdfReader pdf(path);
    // The page count can still be asked after finish(), and it must agree with the file.
    EXPECT_EQ(pdf.pageCount(), document.pageCount());
    EXPECT_GE(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.pageSize(), "595 x 842 pts (A4)");
    EXPECT_TRUE(pdf.fonts().contains("LiberationSans-Bold")) << pdf.fonts().toStdString();

    const QString all = pdf.text();
    // The rows say "Row" and never "Item", so one match over three or more pages means that the
    // heading is not repeated.
    EXPECT_EQ(all.count("Item"), 1);
    EXPECT_TRUE(all.contains("Row 80 first line"));
    for (int page = 1; page <= pdf.pageCount(); ++page) {
        const QString text = pdf.text(page, page);
        for (int i = 10; i <= 80; i += 10) {
            // On each page the first and third lines of a tall row must be both present or both
            // absent. A row cut by a page break would show one without the other.
            EXPECT_EQ(text.contains(QStringLiteral("Row %1 first line").arg(i)),
                      text.contains(QStringLiteral("third line %1").arg(i)))
                << "row " << i << " split at page " << page;
        }
    }
}

TEST(PdfToolkitTest, LongParagraphsWrapWithinTheMargins) {
    TempAppPaths paths;
    PdfDocument document(portraitA4, QStringLiteral("Toolkit"));
    const QString words = QStringLiteral("measurement ").repeated(60).trimmed();
    // The height of a single word serves as the measure of one line, which keeps the test free of
    // font metrics: the sixty words must need more than five such heights.
    const double oneLine = wrappedTextHeight(document, QStringLiteral("measurement"), pdfFont(12), document.contentWidth());
    const double wrapped = wrappedTextHeight(document, words, pdfFont(12), document.contentWidth());
    EXPECT_GT(wrapped, 5 * oneLine);
    addParagraph(document, words, pdfFont(12));
    // The cursor starts at 0 at the top of the content area, so after one paragraph it must equal
    // the measured height. Layout code can therefore measure a text first and rely on the result
    // when it is drawn.
    EXPECT_DOUBLE_EQ(document.cursorY(), wrapped);
    const QString path = savePdfFile(QStringLiteral("notes"), QStringLiteral("wrap.pdf"), document.finish());
    // Finding all sixty words whole shows that wrapping neither drops a word nor breaks one in
    // two.
    EXPECT_EQ(PdfReader(path).text().count("measurement"), 60);
}

TEST(PdfToolkitTest, SavingReplacesTheEarlierFile) {
    TempAppPaths paths;
    for (const QString& text : {QStringLiteral("first version"), QStringLiteral("second version")}) {
        PdfDocument document(portraitA4, QStringLiteral("Toolkit"));
        addParagraph(document, text, pdfFont(12));
        savePdfFile(QStringLiteral("quotations"), QStringLiteral("q.pdf"), document.finish());
    }
    const QString text = PdfReader(QDir(paths.documents()).filePath("quotations/q.pdf")).text();
    EXPECT_TRUE(text.contains("second version"));
    EXPECT_FALSE(text.contains("first version"));
    // A single entry also shows that saving leaves no temporary or numbered copy in the folder.
    EXPECT_EQ(QDir(QDir(paths.documents()).filePath("quotations")).entryList(QDir::Files).size(), 1);
}

TEST(PdfToolkitTest, AFailedSaveNamesTheFolderButNotTheFile) {
    TempAppPaths paths;
    // A folder in the way of the file: the customer's name in the file name must not reach the error.
    const QString name = QStringLiteral("profile_Siti_Aminah_Kebaya_2025-03-01.pdf");
    // Writing a file below a path that ends in the PDF's name turns that name into a folder with
    // something in it, so the save cannot put its file there.
    writeTestFile(QDir(paths.documents()).filePath("measurement_profiles/" + name + "/inside.txt"));
    try {
        savePdfFile(QStringLiteral("measurement_profiles"), name, QByteArray("%PDF-1.4"));
        FAIL() << "the save must fail";
    } catch (const AppError& error) {
        // The folder name is enough to tell which kind of document failed, without showing whose
        // it was.
        EXPECT_TRUE(error.text().contains("measurement_profiles")) << error.text().toStdString();
        EXPECT_FALSE(error.text().contains("Siti")) << error.text().toStdString();
    }
}

TEST(PdfToolkitTest, StoredPicturesLoadOnlyWhenTheyAreReadablePictures) {
    TempAppPaths paths;
    const QDir folder(paths.root());
    QImage logo(12, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.filePath("logo.png")));
    writeTestFile(folder.filePath("empty.png"), {});
    writeTestFile(folder.filePath("text.png"), "not a picture");

    struct Case {
        QString path;
        bool loads;
    };
    // Every refused case stops at a different point: a blank path, no file, a file without bytes,
    // a picture extension on plain text, and a folder. Only the first case loads, and its padded
    // path shows that surrounding spaces are ignored.
    const Case cases[] = {
        {"  " + folder.filePath("logo.png") + " ", true},
        {"   ", false},
        {folder.filePath("missing.png"), false},
        {folder.filePath("empty.png"), false},
        {folder.filePath("text.png"), false},
        {folder.path(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadPdfImageFromFile(c.path).has_value(), c.loads) << c.path.toStdString();
    }
    EXPECT_EQ(loadPdfImageFromFile(folder.filePath("logo.png"))->size(), QSize(12, 8));
}

}  // namespace
