// A shop document on the shared page: 200 table rows, the business logo and the payment QR, laid out,
// rendered and saved. Goal: under 150 ms.
#include "data/tables/CustomersTable.h"
#include "documents/pdf/DocumentPdfBuilder.h"
#include "documents/settings/BankPaymentQr.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/TavroselApplication.h"
#include "platform/core/AppPaths.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int rowCount = 200;
// Written by the benchmark and read by main for the printed line and the exit code.
double buildMs = 0;

DocumentContent content() {
    DocumentContent document;
    document.title = QStringLiteral("INVOICE");
    document.fallbackName = QStringLiteral("Tavrosel Invoice");
    document.rightColumnLines = {QStringLiteral("Invoice no.: INV-42"),
                                 QStringLiteral("Invoice date: 2025-03-15")};
    document.detailsTitle = QStringLiteral("Order details");
    document.detailsLines = {QStringLiteral("Items: %1").arg(rowCount)};
    document.columns = {{QStringLiteral("Item name"), 4},
                        {QStringLiteral("Qty"), 1.2, Qt::AlignHCenter},
                        {QStringLiteral("Price/Qty (RM)"), 1.8, Qt::AlignRight},
                        {QStringLiteral("Total (RM)"), 1.8, Qt::AlignRight}};
    for (int i = 1; i <= rowCount; ++i) {
        document.rows.push_back({{QStringLiteral("Baju Kurung moden, kain sutera %1").arg(i),
                                  QStringLiteral("2"), QStringLiteral("60.00"), QStringLiteral("120.00")}});
    }
    // The two middle cells are empty but present, so the total lands in the fourth column.
    document.rows.push_back(
        {{QStringLiteral("Total"), QString(), QString(), QStringLiteral("24000.00")}, std::nullopt, true});
    document.folderName = QStringLiteral("invoices");
    document.fileName = QStringLiteral("invoice_INV-42.pdf");
    return document;
}

void BM_BuildDocument(benchmark::State& state) {
    QTemporaryDir root;
    AppPaths paths(root.filePath(QStringLiteral("Documents")), root.filePath(QStringLiteral("tmp")),
                   root.filePath(QStringLiteral("appdata")));
    // Points the program's paths into the temporary directory for as long as this object lives, so
    // it has to stay in scope until the last build is done.
    ProgramInstance<AppPaths>::ScopedOverride usePaths(paths);
    InvoiceSettings settings;
    settings.businessName = QStringLiteral("Kedai Jahit Siti");
    settings.bankAccountNumber = QStringLiteral("1234567890");
    settings.termsAndConditions = QStringLiteral("No refunds after cutting.");
    // The settings hold only paths, so the logo and QR images must be on disk before the first
    // build.
    settings.businessLogoPath = root.filePath(QStringLiteral("logo.png"));
    QImage logo(400, 400, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    logo.fill(QColor(200, 120, 40));
    logo.save(settings.businessLogoPath);
    settings.bankPaymentQrPath = root.filePath(QStringLiteral("qr.png"));
    renderQrImage(QStringLiteral("duitnow-test-payload")).save(settings.bankPaymentQrPath);
    const DocumentContent document = content();
    const Customer customer{.fullName = QStringLiteral("Siti Aminah"), .phone = QStringLiteral("0123456789")};

    // Starts after the images and content are ready, so only the builds are timed.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(documentPdfBuilder().build(document, customer, settings));
    }
    const std::chrono::duration<double, std::milli> total = std::chrono::steady_clock::now() - start;
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the mean, and the last one stays.
    buildMs = total.count() / double(state.iterations());
}
BENCHMARK(BM_BuildDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // before it. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TavroselApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\ndocument with %d rows, logo and QR  %8.3f ms  (goal < 150 ms)  %s\n", rowCount, buildMs,
                buildMs < 150 ? "ok" : "TOO SLOW");
    // The exit code lets a script notice a missed goal; exactly 150 ms already counts as missed.
    return buildMs < 150 ? 0 : 1;
}
