#pragma once

#include "orders/OrderSaveSteps.h"
#include "orders/images/PendingOrderImage.h"

#include <cstdint>
#include <optional>
#include <vector>

class AppDatabase;
class ImageRepository;
class MeasurementProfilesRepository;
class OrdersRepository;

// Everything a save reads from the editor.
struct OrderSaveRequest {
    std::optional<std::int64_t> customerId;
    // The profile the editor was opened for; the order's first choice.
    std::optional<std::int64_t> selectedProfileId;
    OrderFormValues form;
    std::vector<OrderItemRowValues> rows;
    // A new order's pictures; an edit has none.
    std::vector<PendingOrderImage> pendingImages;
};

// What keeps a form from being saved; each shows as a message under its fields.
struct OrderFormProblems {
    bool noDueDate = false;
    bool noItems = false;
    // The total overflowed.
    bool amountsUnreadable = false;

    bool any() const { return noDueDate || noItems || amountsUnreadable; }
};

struct OrderSaveResult {
    enum class Outcome { saved, formIncomplete, noCustomer };
    Outcome outcome = Outcome::saved;
    std::int64_t orderId = 0;
    // The "Quick order" profile made for this order, which the editor keeps as its profile.
    std::optional<std::int64_t> createdProfileId;
};

// The rules of saving an order, apart from the window: settles the order's measurement profile
// (making the customer's "Quick order" profile when none fits), then writes the order, its items and a
// new order's pictures in one transaction, so a failed save leaves nothing behind.
class OrderSaving {
public:
    OrderSaving(AppDatabase& database, OrdersRepository& orders, MeasurementProfilesRepository& profiles,
                ImageRepository& images);

    static OrderFormProblems problemsOf(const OrderSaveRequest& request);

    // Writes nothing unless the form is complete and has a customer. Throws what the database throws,
    // having written nothing.
    OrderSaveResult save(const OrderSaveRequest& request);

private:
    AppDatabase& database_;
    OrdersRepository& orders_;
    MeasurementProfilesRepository& profiles_;
    ImageRepository& images_;
};
