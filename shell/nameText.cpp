/*
 * Decides how Update treats a name field's text, with "(null)" handled specially.
 */
#include "shell/nameText.h"

TakenName NameOfText(const QString& text, bool untouched, bool typed) {
    if (text != QLatin1String("(null)")) return {text, untouched, false};
    if (untouched && !typed) return {text, true, true};
    return {QString(), false, false};
}
