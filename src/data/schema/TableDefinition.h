/*
 * Generates record types whose fields, column descriptions and visiting order come from expanding
 * one macro list, so generic code can walk a record and its schema side by side with a single
 * index. Each record type names its Table and each Table names its Row, which lets a template
 * given one reach the other. forEachField hands the fields to a visitor in list order, the order
 * in which a full table's schema receives its columns. A lean row borrows its field types and
 * column descriptions from a whole row that is already defined.
 */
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
// Value wraps the field type on top of any std::optional, so a nullable column keeps three states
// apart: absent, present but null, and present with a value.
#define TAVROSEL_COMPANION_FIELD(field, Kind, Nullability, ...) Value<FieldType<Kind, Nullability>> field;
// Expands inside forEachField and relies on the parameter names self and visit there.
#define TAVROSEL_VISIT_FIELD(field, Kind, Nullability, ...) visit(self.field);
// The field's name is turned into a string, from which Column derives the SQL name. The remaining
// arguments fill ColumnExtras by position: default, constraint, minimum length, maximum length. So
// COLUMN(fullName, Text, NotNull, nullptr, nullptr, 1, 50) describes a required text of 1 to 50
// characters, and an entry without extras keeps the struct's defaults. The trailing comma
// separates the entries of the initializer list.
#define TAVROSEL_COLUMN_INFO(field, Kind, Nullability, ...) \
    ColumnInfo{#field, Kind::sqlKind, Nullability::nullable, ColumnExtras{__VA_ARGS__}},

// The table type is declared first because both record types refer to it before its definition.
// Self is deduced, so the same forEachField serves const records, as when hashing, and mutable
// ones, as when RowReader fills a row. The schema is built on the first call to schema() and lives
// until the program ends, so references and pointers to its columns, such as those in ColumnValue,
// stay valid. Reordering the list moves the fields and the schema together, but also changes the
// order of any aggregate initialization of the records.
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

// A lean row: some of the columns of a table, for the lists that keep many rows in memory and read
// only those. Its fields have the whole row's types, it is read by the same RowReader (over its own
// schema of those columns), and `of` takes its fields from a whole row.
//
//   #define ORDER_SUMMARY_FIELDS(FIELD) FIELD(id) FIELD(dueDate) FIELD(status)
//   TAVROSEL_DEFINE_LEAN_ROW(OrderSummaryColumns, OrderSummary, Order, ORDER_SUMMARY_FIELDS)

#define TAVROSEL_LEAN_ROW_FIELD(field) decltype(Whole::field) field{};
// The lean counterpart of the visitor above; it takes just a field name, since type and column
// rules come from the whole row.
#define TAVROSEL_LEAN_VISIT_FIELD(field) visit(self.field);
// Expands inside of(), where lean and whole are local names.
#define TAVROSEL_LEAN_COPY_FIELD(field) lean.field = whole.field;
// Yields the C++ field name as a string, not the SQL name, to pick the column from the whole
// table's schema.
#define TAVROSEL_LEAN_FIELD_NAME(field) #field,

// WholeRow must be complete here, because decltype reads its members; a field name it lacks fails
// to compile. RowReader matches fields to columns by position, so withFields has to yield the
// columns in the order of FIELDS: for id, dueDate, status the second visited field is read with
// the second column. The columns type has no Companion, so a lean row is for reading and not for
// building partial writes. It does name its Row, which lets recordText and qHash accept lean rows
// as well.
#define TAVROSEL_DEFINE_LEAN_ROW(ColumnsType, RowType, WholeRow, FIELDS)                       \
    struct ColumnsType;                                                                        \
    struct RowType {                                                                           \
        using Table = ColumnsType;                                                             \
        using Whole = WholeRow;                                                                \
        static constexpr const char* typeName = #RowType;                                      \
        FIELDS(TAVROSEL_LEAN_ROW_FIELD)                                                        \
        bool operator==(const RowType&) const = default;                                       \
        template <class Self, class Visit>                                                     \
        static void forEachField(Self& self, Visit&& visit) {                                  \
            FIELDS(TAVROSEL_LEAN_VISIT_FIELD)                                                  \
        }                                                                                      \
        static RowType of(const Whole& whole) {                                                \
            RowType lean;                                                                      \
            FIELDS(TAVROSEL_LEAN_COPY_FIELD)                                                   \
            return lean;                                                                       \
        }                                                                                      \
    };                                                                                         \
    struct ColumnsType {                                                                       \
        using Row = RowType;                                                                   \
        static const TableSchema& schema() {                                                   \
            static const TableSchema instance =                                                \
                WholeRow::Table::schema().withFields({FIELDS(TAVROSEL_LEAN_FIELD_NAME)});      \
            return instance;                                                                   \
        }                                                                                      \
    };
