#pragma once

#include "data/schema/TableDefinition.h"

// One picture kept for a customer's measurement profile, optionally tied to one of its orders.
// file_name holds the local path; drive_file_id the id of the copy on Google Drive once uploaded.
#define TAVROSEL_IMAGE_METADATA_COLUMNS(COLUMN)                                                \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")                    \
    COLUMN(customerId, Integer, NotNull, .constraint = "REFERENCES customers (id)")            \
    COLUMN(profileId, Integer, NotNull, .constraint = "REFERENCES measurement_profiles (id)")  \
    COLUMN(orderId, Integer, Null, .constraint = "REFERENCES orders (id)")                     \
    COLUMN(type, Text, NotNull, .minLength = 1, .maxLength = 32)                               \
    COLUMN(driveFileId, Text, Null)                                                            \
    COLUMN(fileName, Text, NotNull)                                                            \
    COLUMN(uploadedAt, DateTime, NotNull, .defaultSql = nowDefault)                            \
    COLUMN(notes, Text, Null)

TAVROSEL_DEFINE_TABLE(ImageMetadataTable, "image_metadata", ImageMeta, ImageMetadataCompanion,
                      TAVROSEL_IMAGE_METADATA_COLUMNS)
