#pragma once

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

// PictureDecoding::decode on a worker: the window's thread goes on painting and taking input while a
// large photo decodes, and the caller resumes on its own thread with the result or what it threw.
QCoro::Task<std::optional<QImage>> decodeOnWorker(QString path);
