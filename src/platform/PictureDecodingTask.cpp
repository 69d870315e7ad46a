#include "platform/PictureDecodingTask.h"

#include "platform/PictureDecoding.h"
#include "platform/core/WorkerTask.h"

#include <memory>

QCoro::Task<std::optional<QImage>> decodeOnWorker(QString path) {
    // Shared with the worker, so it is alive wherever the caller has got to when the work ends.
    auto picture = std::make_shared<std::optional<QImage>>();
    std::function<void()> work = [picture, path] { *picture = PictureDecoding::decode(path); };
    co_await runOnWorker(std::move(work));
    co_return std::move(*picture);
}
