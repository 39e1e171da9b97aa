/*
 * Owned fills record each place's value and text. Other fills return that text only while the
 * value still matches.
 */
#include "shell/shownValues.h"

QString ShownValues::fill(bool own, int place, uint64_t stored, const QString& live) {
    if (own) {
        m_shown.insert(place, {stored, live});
        return live;
    }
    const auto at = m_shown.constFind(place);
    return at != m_shown.constEnd() && at->first == stored ? at->second : live;
}
