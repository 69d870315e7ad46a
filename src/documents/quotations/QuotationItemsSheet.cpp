/*
 * Offers the quotation items editor in two settings and waits for its result: as a bottom sheet
 * for a new quotation, and as a page of the router for an existing one. Both put the editor in a
 * scroll area and close when it emits submitted. Both give back a copy of the items, since the
 * editor goes away with its sheet or page.
 */
#include "documents/quotations/QuotationItemsSheet.h"

#include "documents/quotations/QuotationItemsEditor.h"
#include "platform/Router.h"
#include "ui/navigation/BottomSheetPlacement.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/ScreenScaffold.h"

#include <QDialog>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr double sheetShareOfWindow = 0.85;

// The scroll area takes ownership of the content, which is why the editors are created without a
// parent. Being resizable, it fits the content to its own width, so the rows grow with the window.
QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

class QuotationItemsSheet : public QDialog {
public:
    explicit QuotationItemsSheet(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("quotationItemsSheet"));
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        editor_ = new QuotationItemsEditor(quotationItemsEditorTexts(parent), {}, nullptr);
        // The editor has stored its items by the time it emits, so they are ready to be read when
        // the dialog is accepted.
        connect(editor_, &QuotationItemsEditor::submitted, this, &QDialog::accept);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scrolling(editor_, this));
    }

    std::vector<QuotationLineItem> items() const { return editor_->submittedItems(); }

protected:
    void showEvent(QShowEvent* event) override {
        // Placed on each showing and before the base class handles the event, so the sheet takes
        // its place from the window as it is at that moment.
        placeAsBottomSheet(*this, sheetShareOfWindow);
        QDialog::showEvent(event);
    }

private:
    QuotationItemsEditor* editor_;
};

}  // namespace

QCoro::Task<std::optional<std::vector<QuotationLineItem>>> showQuotationItemsSheet(QWidget* context) {
    auto* sheet = new QuotationItemsSheet(context);
    const auto readItems = [](QuotationItemsSheet& open) { return open.items(); };
    auto items = co_await askModal(sheet, readItems);
    co_return items;
}

QCoro::Task<std::optional<std::vector<QuotationLineItem>>> openQuotationItemsPage(
    ProviderScope& scope, QWidget* context, std::vector<QuotationLineItem> items, QString submitLabel,
    QString title) {
    Router* router = Router::of(context);
    // Without a router there is nowhere to put the page; the caller sees the same result as when
    // the user leaves without submitting.
    if (!router) {
        co_return std::nullopt;
    }
    QuotationItemsEditor::Texts texts = quotationItemsEditorTexts(context);
    texts.title.clear();  // the page's app bar shows it
    texts.submitLabel = submitLabel;
    auto* page = new ScreenScaffold(scope, ScreenScaffold::Leading::back, router);
    page->setObjectName(QStringLiteral("quotationItemsPage"));
    page->setTitle(title);
    auto* editor = new QuotationItemsEditor(texts, items, nullptr);
    page->setBody(scrolling(editor, page));
    // The page is gone once the router hands back its result; the items outlive it here.
    auto submitted = std::make_shared<std::optional<std::vector<QuotationLineItem>>>();
    // The page is the context of the connection, so the connection ends with it. The items must be
    // stored before pop, which ends the page that holds the editor.
    QObject::connect(editor, &QuotationItemsEditor::submitted, page, [router, editor, submitted] {
        *submitted = editor->submittedItems();
        router->pop();
    });
    co_await router->pushPage(page);
    // Still without a value when the page was left in another way than by submitting, which tells
    // the caller to change nothing.
    std::optional<std::vector<QuotationLineItem>> result = *submitted;
    co_return result;
}
