#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "orders/images/ImageEditSession.h"
#include "platform/BackRequestHandler.h"

#include <QCoroTask>
#include <QWidget>

#include <vector>

class LineLimitedLabel;
class PictureBusySign;
class PictureView;
class ProviderScope;
class QLabel;
class QStackedWidget;
class QToolButton;

// The page that turns one stored picture a quarter turn either way, crops it, or goes back to the
// picture it showed when it opened. Every edit is written at once (ImageEditSession); leaving after
// edits asks whether to keep them. Decoding, turning, cropping and encoding run on a worker while a
// busy sign shows and the tools wait; a page left meanwhile records nothing.
class ImageEditorScreen : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    ImageEditorScreen(ProviderScope& scope, const ImageMeta& image, QWidget* parent);

    bool isBusy() const { return busy_; }
    const ImageEditSession& session() const { return session_; }
    bool handleBackRequest() override;

private:
    QWidget* buildLoadError();
    QWidget* buildToolbar();
    void showWorkingPicture();
    void showLoading();
    QCoro::Task<> loadWorkingPicture();
    void setBusy(bool busy);
    QCoro::Task<> applyEdit(ImageEdit::Transform transform);
    QCoro::Task<> cropImage();
    void resetImageToOriginal();
    QCoro::Task<> confirmLeaveImageEditor();
    void leave();

    ProviderScope& scope_;
    ImageEditSession session_;
    bool busy_ = false;
    // Only decoding the picture to show: leaving then loses nothing.
    bool loading_ = false;
    QStackedWidget* imageArea_ = nullptr;
    PictureView* picture_ = nullptr;
    PictureBusySign* busySign_ = nullptr;
    QLabel* loadErrorPath_ = nullptr;
    LineLimitedLabel* fileName_ = nullptr;
    std::vector<QToolButton*> tools_;
};

// Pushes the editor for the row over the page that holds the host; completes when it has left.
QCoro::Task<> openImageEditor(ProviderScope& scope, QWidget* host, ImageMeta image);

// The file name shown under the picture: what follows the last "/" or "\" of the path.
QString shownFileName(const QString& path);
