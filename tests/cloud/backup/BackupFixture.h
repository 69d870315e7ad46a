/*
 * Prepares a signed-in account on a fake Drive and supplies helpers that make rows, files and
 * whole databases for the backup tests. The helpers read the repositories and the database from
 * the same provider scope as the controller, so rows added through them belong to the database
 * that a backup copies. Databases meant to come from elsewhere are built as separate files under
 * the temporary root and handed over as bytes, ready to be put on the fake Drive.
 */
#pragma once

#include "cloud/drive/DriveFixture.h"

#include "cloud/backup/BackupController.h"
#include "cloud/backup/ImageSyncController.h"
#include "data/CustomersRepository.h"
#include "data/DatabaseProvider.h"
#include "data/ImageRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/RawDatabase.h"
#include "data/RepositoryProviders.h"
#include "support/FakeClock.h"

#include <QDir>
#include <QFile>

// The fake Drive of a linked account, and the program's real database in a temporary Documents folder.
class BackupFixture : public DriveFixture {
protected:
    // Both Drive scopes granted up front: each grant renews the token the fake Drive accepts.
    void SetUp() override {
        DriveFixture::SetUp();
        GoogleSignInService& signIn = scope.read(googleSignInServiceProvider);
        ASSERT_EQ(waitForTask(signIn.requestDriveFileAccess()), ScopeAnswer::granted);
        ASSERT_EQ(waitForTask(signIn.requestDriveReadAccess()), ScopeAnswer::granted);
        // Has to follow the second grant: a token taken after the first would already be replaced
        // by the one the controller sends.
        drive.acceptOnly(this->signIn.google.currentAccessToken());
    }

    BackupController& controller() { return scope.read(backupControllerProvider); }
    // Asks the controller again on each call, so a check after an operation sees what that
    // operation left.
    const BackupStatus& status() { return controller().state(); }
    AppDatabase& database() { return scope.read(databaseProvider); }
    QString databasePath() const { return QDir(paths.documents()).filePath("seamdesk.sqlite"); }
    QString documents(const QString& relative) const { return QDir(paths.documents()).filePath(relative); }

    std::int64_t addCustomer(const QString& name) {
        return scope.read(customersRepositoryProvider).insertCustomer(CustomersCompanion{.fullName = name, .phone = "60123456789"});
    }

    // An image row refers to a customer and a profile, so each call adds one of both; a test that
    // counts customers has to allow for them.
    std::int64_t addImageRow(const QString& fileName, std::optional<QString> driveId = std::nullopt) {
        const auto customer = addCustomer("Pelanggan");
        const auto profile = scope.read(measurementProfilesRepositoryProvider)
                                 .insertProfile({.customerId = customer, .label = "Main", .gender = "female"});
        const auto id = scope.read(imageRepositoryProvider)
                            .insertImage(ImageMetadataCompanion{
                                .customerId = customer, .profileId = profile, .type = "design", .fileName = fileName});
        if (driveId) {
            scope.read(imageRepositoryProvider).setImageDriveFileId(id, driveId);
        }
        return id;
    }

    // Makes missing parent folders and overwrites a file that exists. A failed ASSERT_TRUE leaves
    // only this function: the test is marked as failed but runs on.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives empty bytes, just as an empty file does.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A database file of the program holding the customers named, made apart from the local one.
    QByteArray databaseWith(const QStringList& customers, const std::function<void(AppDatabase&)>& more = {}) {
        const QString path = QDir(paths.root()).filePath(QStringLiteral("made-%1.sqlite").arg(++madeFiles_));
        {
            // The inner block closes this database before its bytes are read, so that the file is
            // complete by then.
            AppDatabase made([path] { return path; });
            // Ids in the new file follow the list from 1, so rows added by the callback can refer
            // to customer 1.
            for (const QString& name : customers) {
                made.execute("INSERT INTO customers (full_name, phone) VALUES (?, '60123')", {name}, "customers");
            }
            // Runs after the customers are in and while the database is open, so it can add rows
            // that refer to them or spoil the schema.
            if (more) {
                more(made);
            }
        }
        return bytesOf(path);
    }

    QStringList localCustomers() {
        QStringList names;
        for (const Customer& customer : database().select<Customer>("SELECT * FROM customers ORDER BY id")) {
            names << customer.fullName;
        }
        return names;
    }

    // The file names expected in the tests rest on its starting time, 2024-03-15 10:30:00, and on
    // its standing still until a test advances it.
    FakeClock clock;

private:
    // Gives each made database a file of its own, made-1.sqlite, made-2.sqlite and so on, as one
    // test may make several.
    int madeFiles_ = 0;
};
