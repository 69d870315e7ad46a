/*
 * Reads a file search written in the Drive query language and decides which files of the fake
 * satisfy it. parse walks the text from left to right, turning each condition into a clause and
 * expecting " and " between them; it gives nullopt when a condition cannot be read or text is left
 * over. matches then requires every clause to hold for a file.
 */
#include "support/FakeDriveQuery.h"

#include <algorithm>

namespace {

// A cursor over the query text. It holds a reference, so the text must outlive it, as the argument
// of parse does.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // Moves on only when the whole word is there, so the caller can try one alternative after
    // another from the same place.
    bool take(const std::string& word) {
        if (text_.compare(at_, word.size(), word) != 0) {
            return false;
        }
        at_ += word.size();
        return true;
    }
    // A backslash may stand only before a quote or another backslash, so 'Ali\'s' yields Ali's.
    // Text that ends before the closing quote gives nullopt.
    std::optional<std::string> quoted() {
        if (!take("'")) {
            return std::nullopt;
        }
        std::string value;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '\'') {
                return value;
            }
            if (c == '\\') {
                if (at_ == text_.size() || (text_[at_] != '\'' && text_[at_] != '\\')) {
                    return std::nullopt;
                }
                value += text_[at_++];
            } else {
                value += c;
            }
        }
        return std::nullopt;
    }

private:
    const std::string& text_;
    size_t at_ = 0;
};

}  // namespace

std::optional<FakeDriveQuery> FakeDriveQuery::parse(const std::string& text) {
    FakeDriveQuery query;
    Reader reader(text);
    do {
        if (auto id = reader.quoted()) {
            if (!reader.take(" in parents")) {
                return std::nullopt;
            }
            query.clauses_.push_back({"parents", "in", *id});
        } else if (reader.take("trashed = false")) {
            query.clauses_.push_back({"trashed", "=", "false"});
        } else {
            std::string field;
            if (reader.take("name")) {
                field = "name";
            } else if (reader.take("mimeType")) {
                field = "mimeType";
            } else {
                return std::nullopt;
            }
            std::string op;
            for (const char* candidate : {" = ", " != ", " contains "}) {
                if (reader.take(candidate)) {
                    // Drops the space at each end: " != " has four characters, and the two from
                    // position 1 are "!=".
                    op = std::string(candidate).substr(1, std::string(candidate).size() - 2);
                    break;
                }
            }
            const auto value = reader.quoted();
            // Also catches a missing operator, which leaves op empty. "contains" is accepted for
            // names but not for MIME types.
            if (op.empty() || !value || (op == "contains" && field != "name")) {
                return std::nullopt;
            }
            query.clauses_.push_back({field, op, *value});
        }
    } while (reader.take(" and "));
    if (!reader.atEnd()) {
        return std::nullopt;
    }
    return query;
}

// parse yields at least one clause, because its loop body runs before the first " and " is looked
// for; an empty list would match every file.
bool FakeDriveQuery::matches(const File& file) const {
    return std::all_of(clauses_.begin(), clauses_.end(), [&](const Clause& clause) {
        if (clause.field == "parents") {
            return std::find(file.parents.begin(), file.parents.end(), clause.value) != file.parents.end();
        }
        if (clause.field == "trashed") {
            // The clause's value is not consulted, since parse accepts no form but "trashed =
            // false".
            return !file.trashed;
        }
        const std::string& actual = clause.field == "name" ? file.name : file.mimeType;
        if (clause.op == "contains") {
            return actual.find(clause.value) != std::string::npos;
        }
        // One comparison serves both operators: for "!=" the right side is false, so equal texts
        // give false and different ones true.
        return (actual == clause.value) == (clause.op == "=");
    });
}
