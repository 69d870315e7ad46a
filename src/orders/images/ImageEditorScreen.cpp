/*
 * Drives the editing of one picture as coroutines on the page, with the state of the visit kept in
 * session_. Opening decodes the working file and shows it; a tool button then starts an edit,
 * which runs on a worker and is recorded by the session when control comes back. The page may be
 * deleted during a wait, so the coroutines hold a QPointer to it and check that before touching
 * members again. setBusy disables the tools meanwhile, which keeps a second edit from starting on
 * the same working picture.
 */
#include "orders/images/ImageEditorScreen.h"

#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/images/CropGeometry.h"
#include "orders/images/CropImageScreen.h"
#include "orders/images/ImageEditorButton.h"
#include "orders/images/ImageEditorExitDialog.h"
#include "orders/images/PictureBusySign.h"
#include "orders/images/PictureView.h"
#include "platform/MaterialIcons.h"
#include "platform/PictureDecodingTask.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/WorkerTask.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/LineLimitedLabel.h"
#include "ui/widgets/SnackbarHost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The angle is captured by value because the transform runs after this call has returned.
ImageEdit::Transform quarterTurn(int clockwiseDegrees) {
    return [clockwiseDegrees](const QImage& image) { return rotatedImage(image, clockwiseDegrees); };
}

}  // namespace

ImageEditorScreen::ImageEditorScreen(ProviderScope& scope, const ImageMeta& image, QWidget* parent)
    : QWidget(parent), scope_(scope), session_(scope.read(imageRepositoryProvider), image) {
    setObjectName(QStringLiteral("imageEditorScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(QStringLiteral("Image"));

    auto* body = new QWidget(scaffold);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    imageArea_ = new QStackedWidget(body);
    picture_ = new PictureView(imageArea_);
    imageArea_->addWidget(picture_);
    // This is page 1 of the stack, and showWorkingPicture selects it by that index, so a page
    // added before it would be shown in its place.
    imageArea_->addWidget(buildLoadError());
    // The busy sign lies over the middle of the picture.
    auto* pictureCell = new QGridLayout;
    pictureCell->setContentsMargins(0, 0, 0, 0);
    pictureCell->addWidget(imageArea_, 0, 0);
    busySign_ = new PictureBusySign(body);
    busySign_->hide();
    pictureCell->addWidget(busySign_, 0, 0, Qt::AlignCenter);
    column->addLayout(pictureCell, 1);
    fileName_ = new LineLimitedLabel(2, body);
    fileName_->setObjectName(QStringLiteral("imageFileName"));
    auto* fileNameLine = new QVBoxLayout;
    fileNameLine->setContentsMargins(16, 8, 16, 8);
    fileNameLine->addWidget(fileName_);
    column->addLayout(fileNameLine);
    column->addWidget(buildToolbar());
    scaffold->setBody(body);
    layout->addWidget(scaffold);

    // Comes last because the coroutine runs at once up to its first wait and already uses the
    // picture, the file name label, the busy sign and the tools built above.
    startTask(loadWorkingPicture());
}

QWidget* ImageEditorScreen::buildLoadError() {
    auto* view = new QWidget(imageArea_);
    view->setObjectName(QStringLiteral("imageLoadError"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addStretch();
    auto* icon = new QLabel(view);
    icon->setPixmap(MaterialIcons::icon(QStringLiteral("broken_image"), AppTheme::current().onSurfaceVariant)
                        .pixmap(48, 48));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title = new QLabel(pickText(this, QStringLiteral("Could not load image."),
                                      QStringLiteral("Imej tidak dapat dimuat.")),
                             view);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    loadErrorPath_ = new QLabel(view);
    loadErrorPath_->setObjectName(QStringLiteral("imageLoadErrorPath"));
    loadErrorPath_->setAlignment(Qt::AlignHCenter);
    loadErrorPath_->setWordWrap(true);
    loadErrorPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(loadErrorPath_);
    column->addStretch();
    return view;
}

QWidget* ImageEditorScreen::buildToolbar() {
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("imageEditorToolbar"));
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(8, 0, 8, 8);
    // Makes one button and also stores it in tools_, the list setBusy goes through; a button added
    // without this helper would stay enabled during an edit.
    const auto add = [&](const char* name, const char* icon, const char* label, auto action) {
        auto* button = new ImageEditorButton(QString::fromLatin1(icon), QString::fromLatin1(label), toolbar);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
        tools_.push_back(button);
    };
    // Turning left is 270 degrees clockwise, as the transform counts clockwise only.
    add("rotateLeft", "rotate_left", "Rotate", [this] { startTask(applyEdit(quarterTurn(270))); });
    add("rotateRight", "rotate_right", "Rotate", [this] { startTask(applyEdit(quarterTurn(90))); });
    add("crop", "crop", "Crop", [this] { startTask(cropImage()); });
    add("reset", "restore", "Reset", [this] { resetImageToOriginal(); });
    return toolbar;
}

// Brings the page in line with the session. A null working picture selects the error view with the
// full path; otherwise the picture is shown. It is called after a load and after an edit, whether
// or not that succeeded.
void ImageEditorScreen::showWorkingPicture() {
    const QString& path = session_.workingPath();
    fileName_->setText(shownFileName(path));
    const QImage& picture = session_.workingPicture();
    picture_->setPicture(picture);
    if (!picture.isNull()) {
        imageArea_->setCurrentWidget(picture_);
    } else {
        loadErrorPath_->setText(path);
        imageArea_->setCurrentIndex(1);
    }
}

void ImageEditorScreen::showLoading() {
    fileName_->setText(shownFileName(session_.workingPath()));
    // Emptied so that the former picture is not seen under the busy sign while another file is
    // decoded, as after a reset.
    picture_->setPicture({});
    imageArea_->setCurrentWidget(picture_);
}

QCoro::Task<> ImageEditorScreen::loadWorkingPicture() {
    setBusy(true);
    loading_ = true;
    showLoading();
    const QPointer<ImageEditorScreen> self(this);
    std::optional<QImage> picture;
    try {
        auto decoding = decodeOnWorker(session_.workingPath());
        picture = co_await std::move(decoding);
    } catch (const std::exception&) {
        // A missing or unreadable file shows the load error like any other picture that cannot be shown.
    }
    if (!self) {
        co_return;
    }
    // A decoder that threw and one that returned nothing both end here as a null picture, which
    // showWorkingPicture turns into the error view.
    session_.holdWorkingPicture(picture.value_or(QImage()));
    showWorkingPicture();
    loading_ = false;
    setBusy(false);
}

// busy_ is a plain flag, not a count: cropImage sets it, applyEdit sets it again, and the single
// setBusy(false) at the end of applyEdit releases both.
void ImageEditorScreen::setBusy(bool busy) {
    busy_ = busy;
    busySign_->setVisible(busy);
    for (QToolButton* tool : tools_) {
        tool->setEnabled(!busy);
    }
}

// Runs one transform from start to recorded row. The edit is shared between the worker's function
// and this coroutine, so its outcome can still be read after the worker has dropped its copy.
QCoro::Task<> ImageEditorScreen::applyEdit(ImageEdit::Transform transform) {
    setBusy(true);
    const QPointer<ImageEditorScreen> self(this);
    const std::shared_ptr<ImageEdit> edit = session_.startEdit(std::move(transform));
    std::function<void()> work = [edit] { edit->run(); };
    co_await runOnWorker(std::move(work));
    if (!self) {
        // Nobody is left to record it: the row stays as it was, and no file is left that it does not name.
        edit->removeWrittenFile();
        co_return;
    }
    // Back on the page, the session records the result or leaves its state alone; the picture is
    // then shown from the session, so a failed edit shows the former one again.
    const QString message = session_.finishEdit(*edit, QStringLiteral("Could not load image for editing"));
    showWorkingPicture();
    showSnackbar(this, message);
    setBusy(false);
}

// Gets the picture, makes a screen-sized copy, lets the crop page choose a rectangle, then hands
// the cut to applyEdit. The page stays busy through all of it, and the ways out that leave it open
// must call setBusy(false), or the tools would stay disabled.
QCoro::Task<> ImageEditorScreen::cropImage() {
    setBusy(true);
    const QPointer<ImageEditorScreen> self(this);
    QImage picture = session_.workingPicture();
    if (picture.isNull()) {
        std::optional<QImage> decoded;
        try {
            auto decoding = decodeOnWorker(session_.workingPath());
            decoded = co_await std::move(decoding);
        } catch (...) {
            // The tools are freed before the exception goes on to the caller, but only if the page
            // still exists.
            if (self) {
                setBusy(false);
            }
            throw;
        }
        if (!self) {
            co_return;
        }
        if (!decoded) {
            showSnackbar(this, QStringLiteral("Could not load image for cropping"));
            setBusy(false);
            co_return;
        }
        picture = std::move(*decoded);
        // Held in the session so that the edit after the crop page need not decode the file again.
        session_.holdWorkingPicture(picture);
    }
    // The crop page shows a copy no larger than the screen: scaling that at every resize stays quick.
    const QSize largest = screen()->availableSize() * devicePixelRatioF();
    // The worker replaces the image in this shared holder, while picture keeps its full size.
    auto shown = std::make_shared<QImage>(picture);
    std::function<void()> fit = [shown, largest] {
        // Only larger pictures are scaled: 4000x3000 within 1920x1080 becomes 1440x1080, limited
        // by the height, and an 800x600 one stays as it is.
        if (shown->width() > largest.width() || shown->height() > largest.height()) {
            *shown = shown->scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    };
    co_await runOnWorker(std::move(fit));
    if (!self) {
        co_return;
    }
    Router* router = Router::of(this);
    // The crop page is told the full size beside the smaller copy, because the rectangle it
    // returns is applied to the full working picture. Without a router the result is an invalid
    // QVariant, handled like a crop page left without a choice.
    const QVariant result =
        router ? co_await router->pushPage(new CropImageScreen(scope_, *shown, picture.size(), router)) : QVariant();
    if (!self) {
        co_return;
    }
    if (!result.canConvert<CropRect>()) {
        setBusy(false);
        co_return;
    }
    const CropRect crop = result.value<CropRect>();
    ImageEdit::Transform cut = [crop](const QImage& image) {
        return image.copy(crop.x, crop.y, crop.width, crop.height);
    };
    // Still busy at this point, so no other edit can slip in between choosing the rectangle and
    // cutting it.
    co_await applyEdit(std::move(cut));
}

void ImageEditorScreen::resetImageToOriginal() {
    if (const std::optional<QString> message = session_.reset()) {
        showSnackbar(this, *message);
        // After a successful reset the paths are equal again and the starting file must be
        // decoded, since the session dropped its picture. After a failed one the edited picture
        // stays on show.
        if (!session_.isChanged()) {
            startTask(loadWorkingPicture());
        }
    }
}

// True means the request was dealt with here and the page stays; false lets the page be left.
// Loading does not block it, because a load starts only when the page opens or after a reset, when
// nothing is changed.
bool ImageEditorScreen::handleBackRequest() {
    if (busy_ && !loading_) {
        return true;  // refused while an edit runs
    }
    if (!session_.isChanged()) {
        return false;
    }
    startTask(confirmLeaveImageEditor());
    return true;
}

QCoro::Task<> ImageEditorScreen::confirmLeaveImageEditor() {
    QPointer<ImageEditorScreen> self(this);
    const std::optional<ExitDecision> decision = co_await askExitDecision(this);
    // Closing the question without an answer counts as cancel: the page and its edits stay.
    if (!self || !decision || *decision == ExitDecision::cancel) {
        co_return;
    }
    if (*decision == ExitDecision::discard) {
        setBusy(true);
        const bool discarded = session_.discard();
        setBusy(false);
        // When the row could not be pointed back, the page stays open, so the user can try again
        // or keep the edits.
        if (!discarded) {
            showSnackbar(this, QStringLiteral("Could not discard changes"));
            co_return;
        }
    }
    // Saving needs no step of its own, because finishEdit already wrote the row after each edit.
    leave();
}

void ImageEditorScreen::leave() {
    if (Router* router = Router::of(this)) {
        router->pop();
    }
}

QCoro::Task<> openImageEditor(ProviderScope& scope, QWidget* host, ImageMeta image) {
    // Without a router around the host nothing is opened and the task completes at once.
    if (Router* router = Router::of(host)) {
        co_await router->pushPage(new ImageEditorScreen(scope, image, router));
    }
}

QString shownFileName(const QString& path) {
    QString slashed = path;
    // With one kind of separator left, section -1 takes the last part: C:\photos\a.jpg gives
    // a.jpg, and a path without separators comes back whole.
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.section(QLatin1Char('/'), -1);
}
