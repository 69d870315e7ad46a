#pragma once

#include "data/tables/MeasurementProfilesTable.h"

#include <QIcon>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class OrderItemRow;
class QAbstractItemModel;
class QComboBox;
class QStandardItemModel;
class QWidget;

// What every item row of one editor shares: the lists of its two drop-downs (the item types; "No
// measurement profile selected" and the customer's profiles), the combo box whose look they paint
// until used, the built row that draws the rows not yet built, and the delete icon.
class OrderItemChoices : public QObject {
    Q_OBJECT
public:
    // owner: a widget of the editor, so the look follows its style sheet.
    explicit OrderItemChoices(QWidget* owner);
    ~OrderItemChoices() override;

    QAbstractItemModel* types() const;
    QAbstractItemModel* profiles() const;
    const QComboBox* look() const { return look_; }
    const QIcon& deleteIcon() const { return deleteIcon_; }
    // A built row, never shown, made when first asked for.
    OrderItemRow* rowLook() const;

    void setProfiles(const std::vector<MeasurementProfile>& profiles);
    // The entry that shows the profile: 0 ("No measurement profile selected") for none or one not listed.
    int profileEntry(std::optional<std::int64_t> profileId) const;
    // The entry of a stored item type; a garment's unless it is a product.
    static int typeEntry(const QString& itemType);

private:
    QStandardItemModel* types_;
    QStandardItemModel* profiles_;
    QComboBox* look_;
    QIcon deleteIcon_;
    mutable std::unique_ptr<QWidget> rowLookHolder_;
    mutable OrderItemRow* rowLook_ = nullptr;
};
