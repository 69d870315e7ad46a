#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

// Answers with a body of `bytes` filler bytes, made as they are sent so the fake never holds them,
// and counts in `sent` how many went out before the client stopped taking them.
inline void answerWithLargeBody(httplib::Response& response, size_t bytes,
                                const std::shared_ptr<std::atomic<size_t>>& sent,
                                const char* contentType = "application/octet-stream") {
    static const std::string chunk(64 * 1024, 'x');
    response.set_content_provider(bytes, contentType, [sent](size_t, size_t length, httplib::DataSink& sink) {
        const size_t size = std::min(length, chunk.size());
        if (!sink.write(chunk.data(), size)) {
            return false;
        }
        *sent += size;
        return true;
    });
}
