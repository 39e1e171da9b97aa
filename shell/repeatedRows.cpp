/*
 * Marks which rows repeat another row's key, grouping rows by key and ignoring empty keys.
 */
#include "shell/repeatedRows.h"

#include <QHash>

std::vector<bool> RepeatedRows(const std::vector<ListedKey>& rows) {
    QHash<QString, std::vector<size_t>> rowsOfKey;
    for (size_t row = 0; row < rows.size(); ++row)
        if (!rows[row].key.isEmpty()) rowsOfKey[rows[row].key].push_back(row);
    std::vector<bool> repeats(rows.size(), false);
    for (const std::vector<size_t>& same : std::as_const(rowsOfKey))
        for (size_t row : same)
            for (size_t other : same) {
                const bool mine = rows[row].kept;
                const bool theirs = rows[other].kept;
                // For rows a before b sharing a key: b is marked unless b was kept and a typed; a
                // is marked only when a was typed and b kept.
                if (other < row ? !(mine && !theirs) : other > row && !mine && theirs)
                    repeats[row] = true;
            }
    return repeats;
}
