#pragma once

#include "data/schema/ColumnInfo.h"
#include "data/schema/TableSchema.h"
#include "data/schema/Value.h"

// Each table is written down once, as a list of COLUMN(field, Kind, Nullability, extras...) entries in
// column order. From that one list this macro makes the row type, the partial row ("companion"), and
// the table's schema, so the three can never disagree.
//
//   TAVROSEL_DEFINE_TABLE(CustomersTable, "customers", Customer, CustomersCompanion, CUSTOMERS_COLUMNS)

#define TAVROSEL_ROW_FIELD(field, Kind, Nullability, ...) FieldType<Kind, Nullability> field{};
#define TAVROSEL_COMPANION_FIELD(field, Kind, Nullability, ...) Value<FieldType<Kind, Nullability>> field;
#define TAVROSEL_VISIT_FIELD(field, Kind, Nullability, ...) visit(self.field);
#define TAVROSEL_COLUMN_INFO(field, Kind, Nullability, ...) \
    ColumnInfo{#field, Kind::sqlKind, Nullability::nullable, ColumnExtras{__VA_ARGS__}},

#define TAVROSEL_DEFINE_TABLE(TableType, sqlName, RowType, CompanionType, COLUMNS)         \
    struct TableType;                                                                      \
    struct RowType {                                                                       \
        using Table = TableType;                                                           \
        static constexpr const char* typeName = #RowType;                                  \
        COLUMNS(TAVROSEL_ROW_FIELD)                                                        \
        bool operator==(const RowType&) const = default;                                   \
        template <class Self, class Visit>                                                 \
        static void forEachField(Self& self, Visit&& visit) {                              \
            COLUMNS(TAVROSEL_VISIT_FIELD)                                                  \
        }                                                                                  \
    };                                                                                     \
    struct CompanionType {                                                                 \
        using Table = TableType;                                                           \
        static constexpr const char* typeName = #CompanionType;                            \
        COLUMNS(TAVROSEL_COMPANION_FIELD)                                                  \
        bool operator==(const CompanionType&) const = default;                             \
        template <class Self, class Visit>                                                 \
        static void forEachField(Self& self, Visit&& visit) {                              \
            COLUMNS(TAVROSEL_VISIT_FIELD)                                                  \
        }                                                                                  \
    };                                                                                     \
    struct TableType {                                                                     \
        using Row = RowType;                                                               \
        using Companion = CompanionType;                                                   \
        static const TableSchema& schema() {                                               \
            static const TableSchema instance(sqlName, {COLUMNS(TAVROSEL_COLUMN_INFO)});   \
            return instance;                                                               \
        }                                                                                  \
    };
