/*
 * Produces the SQL that creates an empty SQLite file with the schema of a chosen earlier version,
 * for tests that need such a file. The tables and columns are plain data, each tagged with the
 * version that introduced it, and schemaSql() filters and orders that data for the version asked
 * for. The data can express additions only: once introduced, a table or column is part of every
 * later version, and a definition can't change from one version to the next.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The tables as older versions of the program wrote them: each table appears in the version that
// created it with the columns it had then, and columns added by a later version come after those, in
// the order that version added them. Quantities were INTEGER columns until version 14.
namespace legacy {

// One column. The definition is pasted unchanged into CREATE TABLE, so it must be a complete
// column clause: name, type, constraints and default.
struct Column {
    int sinceVersion;
    const char* definition;
};

// One table. No column may carry a version lower than the table's own, because schemaSql() starts
// counting at the table's version and would silently leave that column out.
struct Table {
    const char* name;
    int sinceVersion;
    std::vector<Column> columns;
};

// The list is built on the first call and shared by reference after that. Its order is the order
// of the CREATE TABLE statements. Columns such as customer_id have no REFERENCES clause, so a test
// can insert rows in any order, even without the parent row.
inline const std::vector<Table>& tables() {
    // Within a table the entries needn't be sorted by version: quotation_files lists
    // line_items_json (13) before drive_file_id (12), yet in a version 13 file it comes last.
    // Among columns of the same version, the order here is the order in the file.
    static const std::vector<Table> all{
        {"customers", 1,
         {{1, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {1, "full_name TEXT NOT NULL"},
          {1, "phone TEXT NOT NULL"}, {1, "email TEXT NULL"}, {1, "address TEXT NULL"}, {1, "notes TEXT NULL"},
          {1, "created_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))"}}},
        {"measurement_profiles", 2,
         {{2, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {2, "customer_id INTEGER NOT NULL"},
          {2, "label TEXT NOT NULL"}, {2, "gender TEXT NOT NULL"}, {2, "chest REAL NULL"}, {2, "waist REAL NULL"},
          {2, "hip REAL NULL"}, {2, "sleeve_length REAL NULL"}, {2, "age INTEGER NULL"}, {2, "length REAL NULL"},
          {2, "notes TEXT NULL"}, {4, "height INTEGER NULL"}, {4, "weight REAL NULL"},
          {4, "neck_circumference REAL NULL"}, {4, "shoulder_width REAL NULL"}, {4, "shoulder_slope TEXT NULL"},
          {4, "chest_depth REAL NULL"}, {4, "back_width REAL NULL"}, {4, "armhole REAL NULL"},
          {4, "underbust REAL NULL"}, {4, "shoulder_to_bust REAL NULL"}, {4, "shoulder_to_waist REAL NULL"},
          {4, "shoulder_to_hem REAL NULL"}, {4, "bicep_circumference REAL NULL"},
          {4, "elbow_circumference REAL NULL"}, {4, "wrist_circumference REAL NULL"},
          {4, "trouser_waist REAL NULL"}, {4, "rise_front REAL NULL"}, {4, "rise_back REAL NULL"},
          {4, "inseam REAL NULL"}, {4, "outseam REAL NULL"}, {4, "thigh_circumference REAL NULL"},
          {4, "knee_circumference REAL NULL"}, {4, "leg_opening REAL NULL"}, {4, "posture TEXT NULL"},
          {4, "shoulder_balance TEXT NULL"}, {8, "shoulder_to_waist_back REAL NULL"}, {8, "bust_to_bust REAL NULL"},
          {9, "front_chest_width REAL NULL"}, {10, "chest_circumference_new REAL NULL"},
          {10, "back_chest_width_new REAL NULL"}}},
        {"orders", 2,
         {{2, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {2, "customer_id INTEGER NOT NULL"},
          {2, "profile_id INTEGER NOT NULL"}, {2, "garment_type TEXT NOT NULL"}, {2, "due_date INTEGER NOT NULL"},
          {2, "deposit REAL NOT NULL DEFAULT 0.0"}, {2, "balance REAL NOT NULL DEFAULT 0.0"},
          {2, "status TEXT NOT NULL DEFAULT 'new'"}, {2, "notes TEXT NULL"}, {5, "date_placed INTEGER NULL"},
          {5, "fitting_date INTEGER NULL"}, {5, "tailor_assigned TEXT NULL"},
          {5, "quantity INTEGER NOT NULL DEFAULT 1"}, {5, "fit_style TEXT NULL"}, {5, "fabric_type TEXT NULL"},
          {5, "fabric_code TEXT NULL"}, {5, "fabric_color_pattern TEXT NULL"}, {5, "fabric_source TEXT NULL"},
          {5, "fabric_length_used REAL NULL"}, {5, "collar_type TEXT NULL"}, {5, "sleeve_style TEXT NULL"},
          {5, "cuff_type TEXT NULL"}, {5, "placket_style TEXT NULL"}, {5, "pocket_style TEXT NULL"},
          {5, "pocket_count INTEGER NULL"}, {5, "button_type TEXT NULL"}, {5, "button_color TEXT NULL"},
          {5, "button_count INTEGER NULL"}, {5, "has_lining INTEGER NOT NULL DEFAULT 0 CHECK (has_lining IN (0, 1))"},
          {5, "lining_type TEXT NULL"}, {5, "hem_style TEXT NULL"}, {5, "waistband_style TEXT NULL"},
          {5, "has_pleats_darts INTEGER NOT NULL DEFAULT 0 CHECK (has_pleats_darts IN (0, 1))"},
          {5, "pleats_darts_count INTEGER NULL"}, {5, "closure_type TEXT NULL"}, {5, "ease_adjustment TEXT NULL"},
          {5, "fitting_notes TEXT NULL"}, {5, "posture_notes TEXT NULL"}, {5, "base_price REAL NULL"},
          {5, "addons_cost REAL NULL"}, {5, "fabric_cost REAL NULL"}, {5, "total_price REAL NULL"},
          {5, "payment_status TEXT NULL"}, {5, "payment_method TEXT NULL"}, {5, "delivery_method TEXT NULL"},
          {5, "delivery_address TEXT NULL"}, {5, "urgency TEXT NULL"},
          {11, "postage_fee REAL NOT NULL DEFAULT 0.0"}}},
        {"image_metadata", 3,
         {{3, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {3, "customer_id INTEGER NOT NULL"},
          {3, "profile_id INTEGER NOT NULL"}, {3, "type TEXT NOT NULL"}, {3, "drive_file_id TEXT NULL"},
          {3, "file_name TEXT NOT NULL"},
          {3, "uploaded_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))"},
          {3, "notes TEXT NULL"}, {6, "order_id INTEGER NULL"}}},
        {"invoice_files", 7,
         {{7, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {7, "order_id INTEGER NOT NULL"},
          {7, "file_path TEXT NOT NULL"}, {7, "created_at INTEGER NOT NULL"}, {7, "drive_file_id TEXT NULL"}}},
        {"order_items", 11,
         {{11, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {11, "order_id INTEGER NOT NULL"},
          {11, "item_type TEXT NOT NULL DEFAULT 'garment'"}, {11, "description TEXT NOT NULL"},
          {11, "quantity INTEGER NOT NULL DEFAULT 1"}, {11, "unit_price REAL NOT NULL DEFAULT 0.0"},
          {11, "line_total REAL NOT NULL DEFAULT 0.0"}, {11, "profile_id INTEGER NULL"}, {11, "notes TEXT NULL"}}},
        {"quotation_files", 12,
         {{12, "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"}, {12, "customer_id INTEGER NOT NULL"},
          {12, "quotation_number TEXT NOT NULL"}, {12, "file_path TEXT NOT NULL"},
          {12, "total_amount REAL NOT NULL DEFAULT 0.0"}, {12, "created_at INTEGER NOT NULL"},
          {13, "line_items_json TEXT NULL"}, {12, "drive_file_id TEXT NULL"}}},
    };
    return all;
}

// The statements that make an empty file of that version (1 to 13), user_version included.
inline QString schemaSql(int version) {
    // Version 1 yields customers alone; version 3 yields customers, measurement_profiles, orders
    // and image_metadata.
    QString sql;
    for (const Table& table : tables()) {
        if (table.sinceVersion > version) {
            continue;
        }
        QStringList definitions;
        // Goes version by version because SQLite's ALTER TABLE ADD COLUMN puts a new column at the
        // end, so an upgraded file has its columns in this order. For image_metadata at version 6,
        // step 3 gives eight columns, steps 4 and 5 give none and step 6 appends order_id. At
        // version 5 order_id is absent.
        for (int step = table.sinceVersion; step <= version; ++step) {
            for (const Column& column : table.columns) {
                // Must be an equality: with <= the older columns would be added again at each
                // later step, and SQLite rejects a repeated column name.
                if (column.sinceVersion == step) {
                    definitions << QString::fromLatin1(column.definition);
                }
            }
        }
        // Both values go in with a single arg() call, so the inserted text isn't searched for
        // place markers, although some defaults contain a percent sign. A table needs at least one
        // column of its own version, or the parentheses would be empty and the statement invalid.
        sql += QStringLiteral("CREATE TABLE %1 (%2);\n").arg(QLatin1String(table.name), definitions.join(", "));
    }
    // A new SQLite file has user_version 0, so without this statement a reader couldn't tell which
    // schema it holds. The result is several statements in one string and needs a runner that
    // accepts more than one, such as sqlite3_exec().
    return sql + QStringLiteral("PRAGMA user_version = %1;\n").arg(version);
}

}  // namespace legacy
