#pragma once

#include <optional>
#include <string>
#include <vector>

// A Drive search expression of the forms the program sends, joined by " and ": name = 'x',
// name contains 'x', mimeType = 'x', mimeType != 'x', 'id' in parents, trashed = false. Quoted
// values take \' and \\ escapes. Anything else does not parse, so a query that an unescaped value
// broke open is refused rather than answered.
class FakeDriveQuery {
public:
    struct File {
        std::string name;
        std::string mimeType;
        std::vector<std::string> parents;
        bool trashed = false;
    };

    // None when the text is not such an expression.
    static std::optional<FakeDriveQuery> parse(const std::string& text);
    bool matches(const File& file) const;

private:
    struct Clause {
        std::string field;  // "name", "mimeType", "parents", "trashed"
        std::string op;     // "=", "!=", "contains", "in"
        std::string value;
    };
    std::vector<Clause> clauses_;
};
