#pragma once

#include <QString>

#include <vector>

// One row of a list whose entries must all differ: what it holds (empty: nothing that counts) and
// whether the user left it as stored.
struct ListedKey {
    QString key;
    bool kept = false;
};

// The rows an Update refuses as repeats, judged on the whole list before anything is written. Of
// two rows holding one key the later one is refused, as a repeat of an earlier row; but where a
// row the user typed repeats one left as stored, the typed one is, wherever it stands: storing it
// would leave the key twice in the table.
std::vector<bool> RepeatedRows(const std::vector<ListedKey>& rows);
