/*
 * Builds the measurement_profiles table and the MeasurementProfile and
 * MeasurementProfilesCompanion types from a single macro list, so a column is added or removed in
 * one place. The list macro takes another macro as its parameter and applies it to each entry, and
 * TAVROSEL_DEFINE_TABLE receives the list by name. A row belongs to one customer through
 * customerId, while orders, order items and images point back at it through their own profileId.
 * Those tables spell out measurement_profiles in their REFERENCES text, so renaming the table
 * means changing that text as well.
 */
#pragma once

#include "data/schema/TableDefinition.h"

// One set of body measurements of a customer; every measurement is optional.
#define TAVROSEL_MEASUREMENT_PROFILES_COLUMNS(COLUMN)                          \
    COLUMN(id, Integer, NotNull, .constraint = "PRIMARY KEY AUTOINCREMENT")    \
    COLUMN(customerId, Integer, NotNull, .constraint = "REFERENCES customers (id)") \
    COLUMN(label, Text, NotNull)                                               \
    COLUMN(gender, Text, NotNull)                                              \
    COLUMN(height, Integer, Null)                                              \
    COLUMN(weight, Real, Null)                                                 \
    COLUMN(neckCircumference, Real, Null)                                      \
    COLUMN(shoulderWidth, Real, Null)                                          \
    COLUMN(shoulderSlope, Text, Null)                                          \
    COLUMN(chest, Real, Null)                                                  \
    COLUMN(chestDepth, Real, Null)                                             \
    COLUMN(chestCircumferenceNew, Real, Null)                                  \
    COLUMN(frontChestWidth, Real, Null)                                        \
    COLUMN(backWidth, Real, Null)                                              \
    COLUMN(backChestWidthNew, Real, Null)                                      \
    COLUMN(armhole, Real, Null)                                                \
    COLUMN(waist, Real, Null)                                                  \
    COLUMN(underbust, Real, Null)                                              \
    COLUMN(hip, Real, Null)                                                    \
    COLUMN(shoulderToBust, Real, Null)                                         \
    COLUMN(shoulderToWaist, Real, Null)                                        \
    COLUMN(shoulderToWaistBack, Real, Null)                                    \
    COLUMN(bustToBust, Real, Null)                                             \
    COLUMN(shoulderToHem, Real, Null)                                          \
    COLUMN(sleeveLength, Real, Null)                                           \
    COLUMN(bicepCircumference, Real, Null)                                     \
    COLUMN(elbowCircumference, Real, Null)                                     \
    COLUMN(wristCircumference, Real, Null)                                     \
    COLUMN(trouserWaist, Real, Null)                                           \
    COLUMN(riseFront, Real, Null)                                              \
    COLUMN(riseBack, Real, Null)                                               \
    COLUMN(inseam, Real, Null)                                                 \
    COLUMN(outseam, Real, Null)                                                \
    COLUMN(thighCircumference, Real, Null)                                     \
    COLUMN(kneeCircumference, Real, Null)                                      \
    COLUMN(legOpening, Real, Null)                                             \
    COLUMN(posture, Text, Null)                                                \
    COLUMN(shoulderBalance, Text, Null)                                        \
    COLUMN(age, Integer, Null)                                                 \
    COLUMN(length, Real, Null)                                                 \
    COLUMN(notes, Text, Null)

// Only id, customerId, label and gender are NotNull, and label and gender have no default, so an
// insert has to supply both. A measurement that was not taken is null, which keeps it apart from a
// stored 0. Height and age are Integer, so 172.5 does not fit height's type, while weight, chest
// and inseam are Real. Each line of the list but the last ends in a backslash; a // comment inside
// it would swallow the entries after it, because lines are joined before comments are removed.
TAVROSEL_DEFINE_TABLE(MeasurementProfilesTable, "measurement_profiles", MeasurementProfile,
                      MeasurementProfilesCompanion, TAVROSEL_MEASUREMENT_PROFILES_COLUMNS)
