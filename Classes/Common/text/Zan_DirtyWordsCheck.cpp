/*
 * Loads the word list once, on construction; checking and masking then scan the text once for each
 * word.
 */
#include "Common/text/Zan_DirtyWordsCheck.h"

#include "Common/text/Strings.h"
#include "Common/xml/Table.h"

Zan_DirtyWordsCheck::Zan_DirtyWordsCheck() {
    for (const Zan_XmlNode& entry : readTable("xml/dirtywords.xml").children) {
        // take looks at the first attribute alone, so "word" must stand first in its element.
        const std::string* word = entry.inOrder().take("word");
        // An empty word would forbid every text.
        if (entry.name == "dirtyword" && word && !word->empty()) words_.push_back(*word);
    }
}

bool Zan_DirtyWordsCheck::checkDatabuf(std::string_view text) const {
    return std::ranges::any_of(words_, [&](const std::string& word) { return text.find(word) != text.npos; });
}

// Words apply in file order, each to the result of those before: with "ab" ahead of "abc", the
// text "abc" becomes "**c".
void Zan_DirtyWordsCheck::replaceDirtys(std::string& text) const {
    for (const std::string& word : words_) replace_all_distinct(text, word, std::string(word.size(), '*'));
}
