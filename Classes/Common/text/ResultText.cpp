/*
 * Prefers the code's own row, even an empty one, to the otherResult row; ids go through getText.
 */
#include "Common/text/ResultText.h"

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"

std::string resultText(ResultTexts table, int code) {
    const ResultText* row = findBy(table, &ResultText::code, code);
    if (!row) row = findBy(table, &ResultText::code, otherResult);
    if (!row) return {};
    return row->isId ? getText(row->text) : std::string(row->text);
}
