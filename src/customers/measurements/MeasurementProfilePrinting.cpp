/*
 * Turns the profile form as it stands on screen into a printout and offers the file for sharing.
 * measurementProfilePdfInput() reads the form's current text, saved or not, and gathers it into
 * plain values. printMeasurementProfile() then needs only those values: it builds the PDF first
 * and passes the resulting path to the share service.
 */
#include "customers/measurements/MeasurementProfilePrinting.h"

#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementProfileForm.h"
#include "customers/measurements/MeasurementProfilePdfBuilder.h"
#include "documents/ShareService.h"
#include "ui/l10n/AppLocalizations.h"

#include <QStringList>

namespace {

// The printed order of the body group puts the five lengths before the three chest measurements.
const QStringList bodyPrintOrder{
    QStringLiteral("head"),
    QStringLiteral("neck"),
    QStringLiteral("shoulderWidth"),
    QStringLiteral("shoulderToBust"),
    QStringLiteral("bustToBust"),
    QStringLiteral("shoulderToWaist"),
    QStringLiteral("shoulderToWaistBack"),
    QStringLiteral("shoulderToHem"),
    QStringLiteral("chestDepth"),
    QStringLiteral("chestCircumferenceNew"),
    QStringLiteral("frontChestWidth"),
    QStringLiteral("backChestWidthNew"),
};

// Keeps the order of fieldIds, which becomes the order of the printed rows, and leaves out blank
// measurements. Every id must be a built-in one, because the form throws for others.
MeasurementValues filledValues(const MeasurementProfileForm& form, const QStringList& fieldIds,
                               const AppLocalizations& localizations) {
    MeasurementValues values;
    for (const QString& id : fieldIds) {
        const QString text = form.measurementText(id);
        if (!text.isEmpty()) {
            values.append({defaultMeasurementFieldLabel(id, localizations), text});
        }
    }
    return values;
}

}  // namespace

// A missing or blank customer name becomes "Customer #12" for id 12, and a blank label becomes the
// caption of the label field, so neither line of the header is left empty.
MeasurementProfilePdfInput measurementProfilePdfInput(const MeasurementProfileForm& form,
                                                      std::int64_t customerId,
                                                      const std::optional<QString>& customerName,
                                                      const QString& unit,
                                                      const AppLocalizations& localizations) {
    const bool malay = localizations.isMalay();
    // The arm and waist-to-hem groups are taken by position, as the second and third default
    // sections, so reordering those sections would print values under the wrong heading. The body
    // group uses its own list above.
    const QList<MeasurementFormSection> sections = defaultMeasurementFormCustomization().sections;
    const QString label = form.trimmedLabel();
    const QString notes = form.trimmedNotes();
    // The values fill the struct by position. Several neighbours are plain strings, so a swap here
    // or in the struct would still compile and print under the wrong caption.
    return {
        customerName && !customerName->trimmed().isEmpty() ? *customerName
                                                           : QStringLiteral("Customer #%1").arg(customerId),
        label.isEmpty() ? localizations.pick(QStringLiteral("Profile label"), QStringLiteral("Nama profil"))
                        : label,
        profileGenderLabel(form.gender(), malay),
        notes.isEmpty() ? std::nullopt : std::optional<QString>(notes),
        profilePostureLabel(form.posture(), malay),
        shoulderBalanceLabel(form.shoulderBalance(), malay),
        unit,
        filledValues(form, bodyPrintOrder, localizations),
        filledValues(form, sections.at(1).fieldIds, localizations),
        filledValues(form, sections.at(2).fieldIds, localizations),
    };
}

// Takes the input by value, so the coroutine owns its copy even if the caller's is gone while
// sharing is still under way.
QCoro::Task<> printMeasurementProfile(QWidget* context, MeasurementProfilePdfInput input) {
    // When building or saving throws, sharing is never reached and the exception goes to whoever
    // awaits the task.
    const QString path = measurementProfilePdfBuilder().buildMeasurementProfilePdf(input);
    co_await shareService().sharePdfFile(context, path, std::nullopt);
}
