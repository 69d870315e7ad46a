/*
 * Reduces whatever status text an order carries to one canonical text, and answers every question
 * about a status from that. normalizeOrderStatus tries the cheapest match first: the text as
 * stored, then its trimmed lower-case form, then whole wordings, then parts of words, and last the
 * default. The label and the active, completed and overdue tests go through it, so they agree on
 * any spelling. The tables are constant and the two lists built from them are made once, on first
 * use.
 */
#include "data/OrderStatus.h"

#include "data/schema/LocalTimeCache.h"

#include <QHash>

#include <array>

namespace {

struct StatusLabels {
    const char* canonical;
    const char* english;
    const char* malay;
};

// This order is the one canonicalOrderStatuses hands out. The canonical texts are repeated as
// literals in the functions below and in the wordings, so a change of one has to be made in all of
// those places.
constexpr std::array<StatusLabels, 7> statuses{{
    {"Not started", "Not started", "Belum mula"},
    {"Pattern", "Pattern making", "Pola"},
    {"Cutting", "Cutting fabric", "Potong kain"},
    {"In progress", "In progress", "Sedang diproses"},
    {"Ready", "Ready", "Siap"},
    {"Picked up", "Picked up", "Diambil"},
    {"Cancelled", "Cancelled", "Dibatalkan"},
}};

// The key has to be in lower case without outer spaces, because it is compared with a text already
// brought to that form.
struct Wording {
    const char* key;
    const char* status;
};

// Whole-key wordings of older versions and of Malay users.
constexpr std::array<Wording, 11> wordings{{
    {"belum mula", "Not started"},
    {"not started", "Not started"},
    {"pola", "Pattern"},
    {"pattern", "Pattern"},
    {"pattern making", "Pattern"},
    {"potong kain", "Cutting"},
    {"cutting", "Cutting"},
    {"cut fabric", "Cutting"},
    {"new", "In progress"},
    {"sewing", "In progress"},
    {"fitting", "Ready"},
}};

}  // namespace

const QStringList& canonicalOrderStatuses() {
    static const QStringList list = [] {
        QStringList texts;
        for (const StatusLabels& status : statuses) {
            texts << QString::fromLatin1(status.canonical);
        }
        return texts;
    }();
    return list;
}

QString normalizeOrderStatus(const QString& status) {
    if (status.isEmpty()) {
        return QStringLiteral("Not started");
    }
    // Stored statuses are nearly always a canonical one as it is or in the editor's lower case: found
    // with one look-up, without making a lower-cased copy. Statuses are normalised several times per
    // order on every pass over a list.
    static const QHash<QString, QString> storedForms = [] {
        QHash<QString, QString> forms;
        for (const QString& canonical : canonicalOrderStatuses()) {
            forms.insert(canonical, canonical);
            forms.insert(canonical.toLower(), canonical);
        }
        return forms;
    }();
    if (const auto stored = storedForms.constFind(status); stored != storedForms.cend()) {
        return *stored;
    }
    const QString key = status.toLower().trimmed();
    // Catches capitals and stray spaces: " READY " misses the first look-up, becomes "ready" here
    // and gives "Ready".
    if (const auto stored = storedForms.constFind(key); stored != storedForms.cend()) {
        return *stored;
    }
    for (const Wording& wording : wordings) {
        if (key == QLatin1String(wording.key)) {
            return QString::fromLatin1(wording.status);
        }
    }
    // The order of these tests decides texts that hold several words: "Ready to collect" gives
    // "Ready", not "Picked up", because "ready" is looked for first.
    if (key.contains(QLatin1String("ready"))) {
        return QStringLiteral("Ready");
    }
    if (key.contains(QLatin1String("collect")) || key.contains(QLatin1String("complete")) ||
        key.contains(QLatin1String("picked"))) {
        return QStringLiteral("Picked up");
    }
    if (key.contains(QLatin1String("cancel"))) {
        return QStringLiteral("Cancelled");
    }
    return QStringLiteral("Not started");
}

QString orderStatusLabel(const QString& status, bool malay) {
    const QString canonical = normalizeOrderStatus(status);
    for (const StatusLabels& labels : statuses) {
        if (canonical == QLatin1String(labels.canonical)) {
            return QString::fromUtf8(malay ? labels.malay : labels.english);
        }
    }
    return canonical;
}

bool isActiveOrder(const OrderSummary& order) { return isActiveStatus(order.status); }

bool isActiveStatus(const QString& status) {
    const QString canonical = normalizeOrderStatus(status);
    return canonical != QLatin1String("Picked up") && canonical != QLatin1String("Cancelled");
}

bool isCompletedOrder(const OrderSummary& order) { return normalizeOrderStatus(order.status) == QLatin1String("Picked up"); }

bool isOverdueOrder(const OrderSummary& order, const QDateTime& today) {
    if (!isActiveOrder(order)) {
        return false;
    }
    // The due time is cut back to the start of its local day, so an order due at 09:00 today is
    // not overdue at noon: both sides are the same midnight. It becomes overdue once today is the
    // next day.
    const QDateTime dueDay = LocalTimeCache::current().localDate(order.dueDate).startOfDay();
    return dueDay < today;
}

const QDateTime& orderReferenceMoment(const OrderSummary& order) {
    // The reference points into the order passed in, so it must not be kept longer than that
    // order.
    return order.datePlaced ? *order.datePlaced : order.dueDate;
}
