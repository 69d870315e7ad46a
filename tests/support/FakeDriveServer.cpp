/*
 * Answers Drive-style HTTP requests from a table of files in memory, which tests also seed and
 * inspect through the public methods. The constructor ties each route to a handler; a handler
 * takes mutex_, has authorized() check the bearer token, then reads or changes files_ and fills
 * the response. Seeded files, uploads and created folders all enter the table through insert(),
 * which gives them their id. mutex_ is not recursive, so insert() and authorized() rely on the
 * caller holding it, while named() and file() work on the copy that files() returns and must be
 * called without it.
 */
#include "support/FakeDriveServer.h"

#include "support/FakeDriveQuery.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The status goes both into the HTTP reply and into error.code of the body, so a client can read
// it from either.
void fail(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(compactJson({{"error", QJsonObject{{"code", status}, {"message", QString::fromStdString(message)}}}}),
                         "application/json");
}

// Splits at each comma and keeps empty pieces: "id,name" gives "id" (start 0, comma 2) and then
// "name" (start 3, end 7). Empty text gives one empty name, which resourceOf() ignores.
std::vector<std::string> commaSeparated(const std::string& text) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= text.size();) {
        // With no comma left, find() returns npos and min() turns that into the end of the text.
        // The next start then lies past the end, which stops the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// The names inside "files(...)" of a fields selector; all when there is no selector.
std::vector<std::string> fileFieldsOf(const std::string& fields) {
    const size_t open = fields.find("files(");
    if (open == std::string::npos) {
        return {"id", "name", "mimeType", "parents", "createdTime", "size", "trashed"};
    }
    // The 6 is the length of "files(". In "nextPageToken,files(id,name)" open is 14 and the
    // closing bracket is at 27, so 27 - 14 - 6 = 7 characters are cut out: "id,name".
    return commaSeparated(fields.substr(open + 6, fields.find(')', open) - open - 6));
}

// Builds the JSON from the requested names alone, so a field the caller forgot to ask for is
// missing from the answer, as with the real API. Unknown names add nothing.
QJsonObject resourceOf(const FakeDriveServer::File& file, const std::vector<std::string>& fields) {
    QJsonObject resource;
    for (const std::string& field : fields) {
        if (field == "id") {
            resource.insert("id", QString::fromStdString(file.id));
        } else if (field == "name") {
            resource.insert("name", QString::fromStdString(file.name));
        } else if (field == "mimeType") {
            resource.insert("mimeType", QString::fromStdString(file.mimeType));
        } else if (field == "createdTime") {
            resource.insert("createdTime", QString::fromStdString(file.createdTime));
        } else if (field == "trashed") {
            resource.insert("trashed", file.trashed);
        } else if (field == "size" && file.hasSize) {
            // Drive sends 64-bit sizes as JSON strings, hence the text instead of a number.
            resource.insert("size", QString::number(file.bytes.size()));
        } else if (field == "parents") {
            QJsonArray parents;
            for (const std::string& parent : file.parents) {
                parents.append(QString::fromStdString(parent));
            }
            resource.insert("parents", parents);
        }
    }
    return resource;
}

// The parts of a multipart/related body: each part's headers and content.
struct Part {
    std::string headers;
    std::string content;
};

// Walks from delimiter to delimiter until one is followed by "--", the closing mark. A body that
// breaks off before that gives no parts at all, so callers never see half of an upload.
std::vector<Part> partsOf(const std::string& body, const std::string& boundary) {
    std::vector<Part> parts;
    const std::string delimiter = "--" + boundary;
    size_t at = body.find(delimiter);
    while (at != std::string::npos && body.compare(at + delimiter.size(), 2, "--") != 0) {
        // The 2 skips the line break after the delimiter.
        const size_t headersStart = at + delimiter.size() + 2;
        const size_t headersEnd = body.find("\r\n\r\n", headersStart);
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it and stays out of the content. Content that itself ends in a line break
        // keeps its own.
        const size_t next = body.find("\r\n" + delimiter, headersEnd);
        if (headersEnd == std::string::npos || next == std::string::npos) {
            return {};
        }
        // For boundary "b" and a body of "--b", "A: 1", a blank line, "hi" and "--b--",
        // headersStart is 5, headersEnd 9 and next 15. The headers are 4 characters long and the
        // content 15 - 9 - 4 = 2.
        parts.push_back({body.substr(headersStart, headersEnd - headersStart),
                         body.substr(headersEnd + 4, next - headersEnd - 4)});
        // Steps over the line break so that at points to the delimiter itself, as the loop
        // condition expects.
        at = next + 2;
    }
    return parts;
}

}  // namespace

// The bracketed group in a route catches the file id, which the handlers read as matches[1]. The
// server starts last, once the routes are in place.
FakeDriveServer::FakeDriveServer() {
    handle("GET", "/drive/v3/files", [this](const auto& request, auto& response) { search(request, response); });
    handle("GET", "/drive/v3/files/([^/]+)", [this](const auto& request, auto& response) { read(request, response); });
    handle("POST", "/drive/v3/files", [this](const auto& request, auto& response) { createFolder(request, response); });
    handle("POST", "/upload/drive/v3/files", [this](const auto& request, auto& response) { upload(request, response); });
    handle("DELETE", "/drive/v3/files/([^/]+)", [this](const auto& request, auto& response) { remove(request, response); });
    start();
}

// Stops here and not just in the base class, because the handlers use members of this class that
// are already destroyed when the base destructor runs.
FakeDriveServer::~FakeDriveServer() { stop(); }

// Until this is called, any non-empty bearer token is accepted.
void FakeDriveServer::acceptOnly(std::string accessToken) {
    std::lock_guard lock(mutex_);
    acceptedToken_ = std::move(accessToken);
}

void FakeDriveServer::setLargestPage(int files) {
    std::lock_guard lock(mutex_);
    largestPage_ = files;
}

std::string FakeDriveServer::addFile(const std::string& name, const std::string& parent, const std::string& bytes,
                                     const std::string& mimeType, const std::string& createdTime) {
    std::lock_guard lock(mutex_);
    return insert({.name = name, .mimeType = mimeType, .parents = {parent}, .createdTime = createdTime, .bytes = bytes});
}

std::string FakeDriveServer::addFolder(const std::string& name, const std::string& parent) {
    std::lock_guard lock(mutex_);
    return insert({.name = name, .mimeType = folderMimeType, .parents = {parent}, .hasSize = false});
}

// The file stays in the table and can still be read by id; a search leaves it out only if its
// query says so. An unknown id changes nothing.
void FakeDriveServer::trash(const std::string& id) {
    std::lock_guard lock(mutex_);
    for (File& file : files_) {
        if (file.id == id) {
            file.trashed = true;
        }
    }
}

std::vector<FakeDriveServer::File> FakeDriveServer::files() const {
    std::lock_guard lock(mutex_);
    return files_;
}

std::vector<FakeDriveServer::File> FakeDriveServer::named(const std::string& name) const {
    std::vector<File> result;
    for (const File& file : files()) {
        if (file.name == name && !file.trashed) {
            result.push_back(file);
        }
    }
    return result;
}

std::optional<FakeDriveServer::File> FakeDriveServer::file(const std::string& id) const {
    for (const File& file : files()) {
        if (file.id == id) {
            return file;
        }
    }
    return std::nullopt;
}

// Call with mutex_ held. The counter only goes up, so the id of a deleted file is not given out
// again.
std::string FakeDriveServer::insert(File file) {
    ++counter_;
    file.id = "file" + std::to_string(counter_);
    if (file.createdTime.empty()) {
        const QDateTime base(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        // The third entry, for example, gets 2024-01-01T00:00:03.000Z. Times that follow the
        // counter keep the order of creation the same on every run, whatever the real clock says.
        file.createdTime = base.addSecs(counter_).toString(Qt::ISODateWithMs).toStdString();
    }
    files_.push_back(file);
    return file.id;
}

// Call with mutex_ held, as it reads acceptedToken_. When it returns false the 401 is already
// written and the handler just returns.
bool FakeDriveServer::authorized(const httplib::Request& request, httplib::Response& response) const {
    const std::string header = request.get_header_value("Authorization");
    // "Bearer " is 7 characters long, so a longer header is one that does carry a token.
    const bool bearer = header.rfind("Bearer ", 0) == 0 && header.size() > 7;
    if (!bearer || (acceptedToken_ && header.substr(7) != *acceptedToken_)) {
        fail(response, 401, "Request had invalid authentication credentials.");
        return false;
    }
    return true;
}

void FakeDriveServer::search(const httplib::Request& request, httplib::Response& response) const {
    std::lock_guard lock(mutex_);
    if (!authorized(request, response)) {
        return;
    }
    const auto query = FakeDriveQuery::parse(request.get_param_value("q"));
    if (!query) {
        fail(response, 400, "Invalid Value");
        return;
    }
    const int pageSize =
        std::min(request.has_param("pageSize") ? std::stoi(request.get_param_value("pageSize")) : 100, largestPage_);
    // The page token is simply the number of matches already passed, counted over matching files
    // and not over the table.
    const size_t offset = request.has_param("pageToken") ? std::stoul(request.get_param_value("pageToken")) : 0;
    const std::vector<std::string> fields = fileFieldsOf(request.get_param_value("fields"));
    QJsonArray page;
    size_t matched = 0;
    for (const File& file : files_) {
        if (query->matches({file.name, file.mimeType, file.parents, file.trashed})) {
            if (matched >= offset && page.size() < pageSize) {
                page.append(resourceOf(file, fields));
            }
            // Counting goes on after the page is full, because the total decides whether there is
            // a next page.
            ++matched;
        }
    }
    QJsonObject answer{{"files", page}};
    // With 5 matches and pages of 2, the first two pages carry the tokens 2 and 4. The third holds
    // one file, 4 + 1 is not below 5, and so it has no token.
    if (offset + size_t(page.size()) < matched) {
        answer.insert("nextPageToken", QString::number(offset + page.size()));
    }
    response.set_content(compactJson(answer), "application/json");
}

void FakeDriveServer::read(const httplib::Request& request, httplib::Response& response) const {
    std::lock_guard lock(mutex_);
    if (!authorized(request, response)) {
        return;
    }
    const auto found = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.id == request.matches[1]; });
    if (found == files_.end()) {
        fail(response, 404, "File not found: " + std::string(request.matches[1]) + ".");
        return;
    }
    // A download sends the stored bytes under the file's own type and ignores "fields".
    if (request.get_param_value("alt") == "media") {
        response.set_content(found->bytes, found->mimeType);
        return;
    }
    // Here "fields" is a plain list of names, without the "files(...)" that a search wraps around
    // it.
    response.set_content(compactJson(resourceOf(*found, commaSeparated(request.get_param_value("fields")))), "application/json");
}

void FakeDriveServer::createFolder(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!authorized(request, response)) {
        return;
    }
    // A body that is not JSON becomes an empty object, which leaves the name and type empty
    // instead of failing.
    const QJsonObject metadata = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    // The type is stored as the client sent it, so a client that leaves out the folder type gets
    // an entry that searches for folders will not find.
    File folder{.name = metadata.value("name").toString().toStdString(),
                .mimeType = metadata.value("mimeType").toString().toStdString(),
                .parents = {metadata.contains("parents") ? metadata.value("parents").toArray().first().toString().toStdString()
                                                         : std::string("root")},
                .hasSize = false};
    const std::string id = insert(folder);
    response.set_content(compactJson({{"id", QString::fromStdString(id)}}), "application/json");
}

void FakeDriveServer::upload(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!authorized(request, response)) {
        return;
    }
    const std::string contentType = request.get_header_value("Content-Type");
    const std::string marker = "multipart/related; boundary=";
    // Another content type gives an empty list, which the check below refuses. The boundary is
    // taken as the rest of the header, so it has to come last and unquoted.
    const std::vector<Part> parts =
        contentType.rfind(marker, 0) == 0 ? partsOf(request.body, contentType.substr(marker.size())) : std::vector<Part>{};
    // The number of parts is checked before parts[0] is touched. The headers of the first part
    // must match to the letter.
    if (request.get_param_value("uploadType") != "multipart" || parts.size() != 2 ||
        parts[0].headers != "Content-Type: application/json; charset=utf-8") {
        fail(response, 400, "Bad multipart body");
        return;
    }
    const QJsonObject metadata = QJsonDocument::fromJson(QByteArray::fromStdString(parts[0].content)).object();
    const std::string typeHeader = "Content-Type: ";
    insert({.name = metadata.value("name").toString().toStdString(),
                                   .mimeType = parts[1].headers.substr(typeHeader.size()),
                                   .parents = {metadata.value("parents").toArray().first().toString().toStdString()},
                                   .bytes = parts[1].content});
    // insert() appends and the lock is still held, so back() is the file just uploaded.
    response.set_content(compactJson(resourceOf(files_.back(), {"id", "name", "createdTime", "size"})), "application/json");
}

void FakeDriveServer::remove(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    if (!authorized(request, response)) {
        return;
    }
    // Ids are unique, so this erases one file or none. Unlike trash(), it takes the file out of
    // the table for good.
    const auto erased = std::erase_if(files_, [&](const File& f) { return f.id == request.matches[1]; });
    response.status = erased ? 204 : 404;
}
