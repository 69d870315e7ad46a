/*
 * Drives the dialog that shares a plain text and checks what reaches the clipboard and the fake
 * launcher. The fixture starts the task and waits for the dialog, and each test closes the dialog
 * before it completes the task. The links are read back as the receiving program would read them,
 * so escaping mistakes show up as changed text.
 */
#include "documents/ShareService.h"
#include "support/FakeUrlLauncher.h"
#include "support/WaitForTask.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class ShareTextTest : public ::testing::Test {
protected:
    FakeUrlLauncher launcher;
    ShareService service;
    QWidget window;
    // Declared last and so destroyed first, while the window, the service and the launcher it may
    // refer to still exist.
    QCoro::Task<> task;

    QDialog* share(const QString& text) {
        window.show();
        task = service.shareText(&window, text);
        QDialog* dialog = window.findChild<QDialog*>(QStringLiteral("shareTextDialog"));
        return dialog && waitUntil([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
    }
    static void click(QDialog* dialog, const char* button) {
        auto* found = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
};

TEST_F(ShareTextTest, OffersTheTextToCopyOrToSendByWhatsAppOrEmail) {
    // The "&" and "#" matter: unescaped, the first would start another parameter and the second
    // would cut the link off at a fragment.
    const QString link = QStringLiteral("https://tavrosel.app/r/ANA10?src=a&b=c#top");
    QDialog* dialog = share(link);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("shareText"))->toPlainText(), link);

    click(dialog, "copyText");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    click(dialog, "shareByWhatsApp");
    click(dialog, "shareByEmail");
    ASSERT_EQ(launcher.launchRequests.size(), 2);
    // Requests are recorded in click order, so the WhatsApp link comes first.
    const QUrl whatsApp = launcher.launchRequests.at(0);
    const QUrl mail = launcher.launchRequests.at(1);
    EXPECT_EQ(whatsApp.scheme(), "whatsapp");
    EXPECT_EQ(mail.scheme(), "mailto");
    // Each program reads back the whole link as the one value, its "&" and "#" included.
    EXPECT_EQ(QUrlQuery(whatsApp).queryItemValue("text", QUrl::FullyDecoded), link);
    EXPECT_EQ(QUrlQuery(mail).queryItems().size(), 1);
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded), link);

    click(dialog, "close");
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(ShareTextTest, SaysSoWhenNoProgramOpensTheLink) {
    // Only the mail scheme is refused. The dialog must report that and stay open, since it is
    // closed by its button below.
    launcher.launchAnswers.insert("mailto", false);
    QDialog* dialog = share(QStringLiteral("https://tavrosel.app/r/ANA10"));
    ASSERT_NE(dialog, nullptr);
    click(dialog, "shareByEmail");
    EXPECT_TRUE(waitUntil(
        [&] { return dialog->findChild<QLabel*>(QStringLiteral("status"))->text() == "No program could open it."; }));
    click(dialog, "close");
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

}  // namespace
