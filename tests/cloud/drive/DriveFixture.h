#pragma once

#include "cloud/drive/DriveClient.h"
#include "cloud/drive/DriveStorageService.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignInService.h"
#include "platform/HttpClientProvider.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeDriveServer.h"
#include "support/FakeGoogleSignIn.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <gtest/gtest.h>

#include <functional>

// A linked Google account and its Drive, both fakes on 127.0.0.1.
class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        signIn.config().driveApiOrigin = drive.baseUrl();
        scope.overrideWith(driveClientProvider, [limits = timeLimits()](ProviderScope& s) {
            return std::make_unique<DriveClient>(s.watch(googleSignInServiceProvider), s.watch(httpClientProvider),
                                                 limits);
        });
        waitForTask(scope.read(googleAuthProvider).link());
        ASSERT_TRUE(scope.read(googleAuthProvider).state().isLinked());
        drive.acceptOnly(signIn.google.currentAccessToken());
    }

    // Long, so a loaded machine never turns a slow answer into a failure. Tests that make a request
    // hang on purpose shorten them.
    virtual DriveClient::TimeLimits timeLimits() const {
        return {std::chrono::seconds(20), std::chrono::seconds(20)};
    }

    DriveStorageService& storage() { return scope.read(driveStorageServiceProvider); }
    DriveClient& client() { return scope.read(driveClientProvider); }

    // The message of what the task threw; empty when it threw nothing.
    template <class T>
    static QString failureOf(QCoro::Task<T> task) {
        try {
            waitForTask(std::move(task), 10000);
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    // One line per Drive request: "GET " + its query (or its path), "UPLOAD " + the file name, or
    // the method, path and body.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> lines;
        for (const auto& request : drive.requests()) {
            if (request.method == "GET") {
                lines.push_back("GET " + (request.param("q").empty() ? request.path : request.param("q")));
            } else if (request.path == "/upload/drive/v3/files") {
                const size_t name = request.body.find("\"name\":\"");
                lines.push_back("UPLOAD " + request.body.substr(name + 8, request.body.find('"', name + 8) - name - 8));
            } else {
                lines.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
            }
        }
        return lines;
    }

    TempPreferences preferences;
    TempAppPaths paths;
    FakeGoogleSignIn signIn;
    FakeDriveServer drive;
    ProviderScope scope;
};

// For tests that make a request hang on purpose: it ends within the test.
class HangingDriveFixture : public DriveFixture {
protected:
    DriveClient::TimeLimits timeLimits() const override {
        return {std::chrono::milliseconds(800), std::chrono::milliseconds(500)};
    }
};
