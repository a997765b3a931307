/*
 * Defines the shared fallback column from the constructor's default arguments.
 */
#include "treelist/model/orvTreeListColumnInfo.h"

const orvTreeListColumnInfo wxInvalidTreeListColumnInfo;
