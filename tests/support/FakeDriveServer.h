#pragma once

#include "support/LoopbackHttpServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Google Drive API v3 on 127.0.0.1 over an in-memory file table: searches (the query forms of
// FakeDriveQuery, "fields" filtering, pages of pageSize files, 100 by default), metadata and
// alt=media reads, folder creation, multipart uploads and deletion. My Drive's root is the folder
// "root". Every request needs "Authorization: Bearer <token>" (the accepted token once one is set).
// Routes can be scripted and requests read back through LoopbackHttpServer.
class FakeDriveServer : public LoopbackHttpServer {
public:
    static constexpr const char* folderMimeType = "application/vnd.google-apps.folder";

    struct File {
        std::string id;
        std::string name;
        std::string mimeType;
        std::vector<std::string> parents;
        std::string createdTime;
        bool trashed = false;
        std::string bytes;
        bool hasSize = true;  // folders have no "size"
    };

    FakeDriveServer();
    ~FakeDriveServer() override;

    void acceptOnly(std::string accessToken);
    // Drive may answer fewer files than a page asks for; this many at most.
    void setLargestPage(int files);

    // Seeds a file; the created time advances by a second per file unless one is given. Its id.
    std::string addFile(const std::string& name, const std::string& parent, const std::string& bytes = {},
                        const std::string& mimeType = "application/octet-stream", const std::string& createdTime = {});
    std::string addFolder(const std::string& name, const std::string& parent = "root");
    void trash(const std::string& id);

    std::vector<File> files() const;
    // The files not in the trash with this name, in table order.
    std::vector<File> named(const std::string& name) const;
    std::optional<File> file(const std::string& id) const;

private:
    bool authorized(const httplib::Request& request, httplib::Response& response) const;
    void search(const httplib::Request& request, httplib::Response& response) const;
    void read(const httplib::Request& request, httplib::Response& response) const;
    void createFolder(const httplib::Request& request, httplib::Response& response);
    void upload(const httplib::Request& request, httplib::Response& response);
    void remove(const httplib::Request& request, httplib::Response& response);
    std::string insert(File file);

    mutable std::mutex mutex_;
    std::vector<File> files_;
    std::optional<std::string> acceptedToken_;
    int counter_ = 0;
    int largestPage_ = 1000;
};
