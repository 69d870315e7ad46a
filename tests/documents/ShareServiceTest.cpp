/*
 * Checks how the share service opens WhatsApp, shows its messages and is replaced by a fake. The
 * WhatsApp tests use the real service with a fake launcher below it and recorded messages above
 * it, so both the link sent out and the text shown to the user can be compared exactly. The other
 * tests use a real window with a snackbar, and the global accessor with a fake in force for one
 * scope.
 */
#include "documents/ShareService.h"
#include "support/FakeShareService.h"
#include "support/FakeUrlLauncher.h"
#include "support/WaitForTask.h"
#include "ui/widgets/SnackbarHost.h"

#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The real service with its messages recorded instead of shown.
class MessageRecordingShareService : public ShareService {
public:
    QList<QString> shownMessages;
    void showShareMessage(QWidget*, const QString& text) override { shownMessages.append(text); }
};

const QString failureText = QStringLiteral("Could not open WhatsApp for this number.");

class OpenWhatsAppTest : public ::testing::Test {
protected:
    FakeUrlLauncher launcher;
    MessageRecordingShareService service;
    QWidget page;

    // Returns the exception the task ended with, or null when it ended normally. The service
    // itself is expected to show the failure text.
    std::exception_ptr open(const QString& message, const QString& phone) {
        return completeTask(service.openWhatsAppWithMessage(&page, failureText, message, phone));
    }
};

TEST_F(OpenWhatsAppTest, EncodesMessageAndPhoneSoNeitherCanChangeTheLink) {
    // The first case puts separators into both values. In the text "&" becomes %26, "+" becomes
    // %2B, the line break %0A and the tick its three UTF-8 bytes. A "+" in the phone stays as it
    // is, and QUrlQuery does not read it as a space. Empty values keep their key.
    const struct {
        QString message;
        QString phone;
        QByteArray link;
    } cases[] = {
        {QStringLiteral("Hi Aina & Co #12\nJumlah: RM 10.00 ✓ Ñ é -_.!~*'()+=?/%"),
         QStringLiteral("+60 12-345&x=1#y"),
         "whatsapp://"
         "send?phone=+60%2012-345%26x%3D1%23y&text=Hi%20Aina%20%26%20Co%20%2312%0AJumlah%3A%20RM%2010.00"
         "%20%E2%9C%93%20%C3%91%20%C3%A9%20-_.!~*'()%2B%3D%3F%2F%25"},
        {QStringLiteral("Hi"), QString(), "whatsapp://send?phone=&text=Hi"},
        {QString(), QStringLiteral("60123456789"), "whatsapp://send?phone=60123456789&text="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // Cleared for each case, so that the count of one below speaks of this call alone.
        launcher.launchRequests.clear();
        EXPECT_EQ(open(c.message, c.phone), nullptr);
        ASSERT_EQ(launcher.launchRequests.size(), 1);
        const QUrl& url = launcher.launchRequests.first();
        EXPECT_EQ(url.toEncoded(), c.link);
        // WhatsApp reads back exactly the two values that went in.
        const QUrlQuery query(url);
        // An "&" left unescaped in either value would show up here as a third item.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), c.phone);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), c.message);
    }
    EXPECT_TRUE(service.shownMessages.isEmpty());
}

TEST_F(OpenWhatsAppTest, ShowsTheFailureTextWhenWhatsAppDoesNotOpenAndNeverThrows) {
    // Refused, then failing with an exception.
    launcher.launchAnswers[QStringLiteral("whatsapp")] = false;
    // The launcher's answer stays false in both rounds; the second adds the exception. The outcome
    // for the user must be the same: one message, and no exception out of the task.
    for (const bool throws : {false, true}) {
        service.shownMessages.clear();
        launcher.launchThrows = throws;
        EXPECT_EQ(open(QStringLiteral("Invoice"), QStringLiteral("60123456789")), nullptr);
        EXPECT_EQ(service.shownMessages, QList<QString>{failureText});
    }
}

TEST(ShowShareMessageTest, AppearsOnTheSnackbarOfTheContextsWindow) {
    QWidget window;
    window.resize(800, 600);
    new SnackbarHost(&window);
    auto* page = new QWidget(&window);
    window.show();

    // The service is a temporary that is gone before the wait begins, so the message must not
    // depend on it. Only the page is passed; the host is a sibling found through their common
    // window.
    ShareService().showShareMessage(page, failureText);
    EXPECT_TRUE(waitUntil([page] { return SnackbarHost::of(page)->currentText() == failureText; }));
}

TEST(ShareServiceInstanceTest, IsTheFakeWhileOneIsInForce) {
    // Comparing addresses shows that the same real service is back after the fake, not merely
    // another one like it.
    ShareService* real = &shareService();
    {
        // The fake is in force until the end of this block. It records the file, so neither a
        // window nor an existing path is needed.
        FakeShareService fake;
        EXPECT_EQ(
            completeTask(shareService().sharePdfFile(nullptr, QStringLiteral("/tmp/x.pdf"), std::nullopt)),
            nullptr);
        ASSERT_EQ(fake.sharedFiles.size(), 1);
        EXPECT_EQ(fake.sharedFiles.first().filePath, QStringLiteral("/tmp/x.pdf"));
    }
    EXPECT_EQ(&shareService(), real);
}

}  // namespace
