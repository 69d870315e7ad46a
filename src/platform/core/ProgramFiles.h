#pragma once

#include "platform/core/ProgramFolder.h"

#include <QString>

#include <vector>

// Where the program writes its files and how it names them; the local data wipe deletes exactly
// these. Files that write into one of these folders take the folder's name from here and keep to
// its name forms, so the wipe finds them.
namespace ProgramFiles {

// The folders in the user's Documents folder.
const std::vector<ProgramFolder>& documentsFolders();
// Some of them: the order and profile pictures, the invoices, the quotations, the business logos and payment QR
// images of the invoice settings, the analytics reports and the measurement-profile PDFs.
const ProgramFolder& imagesFolder();
const ProgramFolder& invoicesFolder();
const ProgramFolder& quotationsFolder();
const ProgramFolder& invoiceLogosFolder();
const ProgramFolder& invoiceQrFolder();
const ProgramFolder& analyticsFolder();
const ProgramFolder& measurementProfilesFolder();
// The shop's databases that restores replaced, so a wrong restore can be undone.
const ProgramFolder& replacedDatabasesFolder();
// A folder for edited images in the temporary folder. Edits are kept in the images folder, where they
// last; the wipe still clears this one.
const ProgramFolder& editedImagesFolder();
// The folder of database copies made for a backup or downloaded for a restore, in the application
// data folder; each lives only while its operation runs, and one a crash left is removed at the next start.
// Earlier versions kept it in the temporary folder, where copies a crash left are cleared the same way.
const ProgramFolder& backupWorkFolder();
// The downloaded Google account photo, directly in the Documents folder.
QString googleAvatarFileName();

}  // namespace ProgramFiles
