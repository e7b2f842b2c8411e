#include "engine/render/TextLayout.h"

#include <algorithm>
#include <unordered_set>

#include <utf8.h>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstCjkCharacter = 0x2E80;
constexpr std::u32string_view neverFirstInLine = U" ,.!?:;)]%，。、！？：；）】》」』”’…％";
constexpr std::u32string_view neverLastInLine = U"([（【《「『“‘";
/// What counts a figure before it: "2颗星", "30级", "5次".
constexpr std::u32string_view measureWords = U"个颗次名级星天位只张件枚点倍人轮场层关回秒分时周月年万亿元";
/// What makes a figure an ordinal: "第5名".
constexpr char32_t ordinalMark = U'第';
/// Words of two characters that the texts use often, read two by two: a line that parted one ("只|有",
/// "星|数") would read as two words, so it ends before or after the word instead.
constexpr std::u32string_view commonWords =
    U"只有没有可以已经不足购买合成不能装备碎片等级失败钻石获得挑战集齐成功领取奖励伤害今日材料达到体力"
    U"是否需要消耗提升金币全队使用取消用完队伍充值无法报名结束成员宝物上限加入能量活动徽章攻击宝箱学习"
    U"精炼选择提示开放提高开启造成当前对方这个符文生命恢复专精邀请会长敌人继续排名时间正在商店其他经验"
    U"吞噬确定附魔探险好友家园任务稍后重置战斗分解匹配击败进化觉醒决赛增加完成积分符石花费才能进行全体"
    U"自己错误输入更新召唤激活图腾进入战场不在一次存在名字品阶尚未内容等待机器开始首领道具对手上阵兑换"
    U"星级法术你的找到未知升级帐号暴击完美数量打开飞行预选重新退出点击解锁服务密码即可强化关卡属性物理"
    U"随机今天暂时一个请先放入阶段副本免费占领收获以上技能幸运破甲出手阵容现在竞猜登录成为恭喜天赋命中"
    U"韧性距离保护相同创建参加竞技冒险前往更多系统护甲石头每天先锋护卫霸主残片在线成熟权限剩余所需矿点"
    U"王者悬赏闪避直播套装守护大师怒气精神祝福万能代替部分状态期间四强发送条件连接捐献膜拜最新月卡货币"
    U"难度领奖获胜位置队友稀有第一排位完毕初始配方力量单个战术背包种子检查含有有人限时功能所有每次立即"
    U"伙伴最好皮肤深渊吸血神秘每一离开战报红包物品重试申请修改分钟本届排行最高拥有加成一场大于关闭通关"
    U"勇气出售反弹岛屿后排前排超级网络验证游戏获取查看出战科技即将争霸下次复活累计队长魔典收录魔镜放弃"
    U"这里数据准备对比每日改名称号连杀角色参与大量什么越高处于正确非法添加再来人数解散失效邮件全部作物"
    U"不是字符过期小时进攻刷新弹劾还剩抢购资源星数段位次数只要已有还有不会不可可能如果然后但是因为所以"
    U"或者以后之后之前以下其中一起一定一下自动手动规则说明帮助设置返回开战胜利失利战败平局赛季本周本月"
    U"每周明天昨天晚上上午下午记得每个全服本服玩家对战战力头像名次第二第三公告日志贡献商城价格原价折扣"
    U"剩下冷却计时小组喇叭双人单人世界联盟公会你们我们他们她们它们大家一些这些那些哪些每名名额队员实力"
    U"相近发放扣除决定";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// What may stand in a count after the sign: "220", "5万", "3/5", "1.5".
bool isCountCharacter(char32_t character) {
    constexpr std::u32string_view inCount = U"0123456789./+%万亿";
    return inCount.find(character) != std::u32string_view::npos || (character >= U'a' && character <= U'z') ||
           (character >= U'A' && character <= U'Z');
}

/// Where a name ends, looking back from its count sign: a space or a sentence's punctuation.
bool endsName(char32_t character) {
    constexpr std::u32string_view punctuation = U",;:!?，。、；：！？";
    return character == U' ' || punctuation.find(character) != std::u32string_view::npos;
}

/// A name with its count ("精炼石*220", "金币 * 5万") is one word, CJK or not: at i, whether the text
/// may not break before character i for that reason.
std::vector<char> countedNames(std::u32string_view text) {
    constexpr std::u32string_view countSigns = U"*×";
    std::vector<char> joined(text.size() + 1, false);
    for (size_t sign = 0; sign < text.size(); ++sign) {
        if (countSigns.find(text[sign]) == std::u32string_view::npos) continue;
        size_t end = sign + 1;
        while (end < text.size() && text[end] == U' ') ++end;
        if (end == text.size() || !isDigit(text[end])) continue;
        while (end < text.size() && isCountCharacter(text[end])) ++end;
        size_t start = sign;
        while (start > 0 && text[start - 1] == U' ') --start;
        while (start > 0 && !endsName(text[start - 1])) --start;
        for (size_t i = start + 1; i < end; ++i) joined[i] = true;
    }
    return joined;
}

std::vector<std::u32string>& wholeNames() {
    static std::vector<std::u32string> names;
    return names;
}

bool isCommonWord(char32_t first, char32_t second) {
    const auto pair = [](char32_t one, char32_t two) { return uint64_t{one} << 32 | two; };
    static const std::unordered_set<uint64_t> words = [&] {
        std::unordered_set<uint64_t> all;
        for (size_t i = 0; i + 1 < commonWords.size(); i += 2)
            all.insert(pair(commonWords[i], commonWords[i + 1]));
        return all;
    }();
    return words.contains(pair(first, second));
}

/// Whether a break before character `at` would part a name kept whole.
bool partsName(std::u32string_view text, size_t at) {
    for (const std::u32string& name : wholeNames()) {
        for (size_t inside = 1; inside < name.size() && inside <= at; ++inside) {
            if (text.substr(at - inside, name.size()) == name) return true;
        }
    }
    return false;
}

TextLine makeLine(std::u32string_view characters, float fontSize) {
    TextLine line{std::u32string(characters)};
    for (char32_t character : characters) line.width += font().advance(character, fontSize);
    return line;
}

bool isCjk(char32_t character) {
    return character >= firstCjkCharacter && neverFirstInLine.find(character) == std::u32string_view::npos &&
           neverLastInLine.find(character) == std::u32string_view::npos;
}

/// How many characters go on the first line: at least one, and a word is cut only if it fills the line.
size_t firstLineLength(std::u32string_view text, const char* joined, float fontSize, float wrapWidth) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font().advance(text[i], fontSize);
        if (width > wrapWidth && i > 0 && text[i] != U' ') {
            const size_t end = lineEnd(text, i, joined);
            return end > 0 ? end : i;
        }
    }
    return text.size();
}

/// A paragraph's last line that would hold one CJK character before its closing marks ("们。") takes the
/// character before it along, so that a two-character word is not parted across the lines and no character
/// stands alone; a previous line too short to spare one keeps it.
void keepLastCharacterCompany(std::vector<size_t>& starts, std::u32string_view text, const char* joined) {
    if (starts.size() < 2) return;
    const size_t last = starts.back();
    const size_t previous = starts[starts.size() - 2];
    if (!isCjk(text[last])) return;
    for (size_t i = last + 1; i < text.size(); ++i) {
        if (neverFirstInLine.find(text[i]) == std::u32string_view::npos) return;
    }
    constexpr size_t shortestToSpare = 4;
    const size_t moved = last - 1;
    if (moved < previous + shortestToSpare - 1 || !isCjk(text[moved]) || joined[moved] ||
        !mayBreakBetween(text[moved - 1], text[moved]))
        return;
    starts.back() = moved;
}

/// Up to `mostLines` lines in all. A walk that stops early finds one line more than it keeps: the rule for a
/// paragraph's last line changes only the line before it, so the kept lines are those of the whole walk.
void appendParagraph(std::vector<TextLine>& lines, std::u32string_view text, float fontSize, float wrapWidth,
                     size_t mostLines) {
    if (text.empty() || wrapWidth <= 0) return lines.push_back(makeLine(text, fontSize));
    const std::vector<char> joined = countedNames(text);
    const size_t room = mostLines - lines.size();
    std::vector<size_t> starts;
    size_t start = 0;
    while (start < text.size() && starts.size() <= room) {
        starts.push_back(start);
        start += firstLineLength(text.substr(start), joined.data() + start, fontSize, wrapWidth);
    }
    if (start == text.size()) {
        keepLastCharacterCompany(starts, text, joined.data());
        starts.push_back(text.size());
    }
    for (size_t i = 0; i + 1 < starts.size() && lines.size() < mostLines; ++i) {
        const std::u32string_view line = text.substr(starts[i], starts[i + 1] - starts[i]);
        lines.push_back(makeLine(line.substr(0, line.find_last_not_of(U' ') + 1), fontSize));
    }
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    if (neverFirstInLine.find(after) != std::u32string_view::npos) return false;
    if (neverLastInLine.find(before) != std::u32string_view::npos) return false;
    if (isDigit(before) && measureWords.find(after) != std::u32string_view::npos) return false;
    if (before == ordinalMark && isDigit(after)) return false;
    if (isCommonWord(before, after)) return false;
    return before == U' ' || before >= firstCjkCharacter || after >= firstCjkCharacter;
}

size_t lineEnd(std::u32string_view text, size_t overflow, const char* joined) {
    const auto mayBreakAt = [&](size_t at) {
        return at > 0 && at < text.size() && !(joined && joined[at]) &&
               mayBreakBetween(text[at - 1], text[at]) && !partsName(text, at);
    };
    if (text.empty()) return 0;
    size_t end = std::min(overflow, text.size() - 1);
    while (end > 0 && !mayBreakAt(end)) --end;
    const bool partsWordBeforeMark = end >= 2 && end + 1 < text.size() && isCjk(text[end]) &&
                                     isCjk(text[end - 1]) &&
                                     neverFirstInLine.find(text[end + 1]) != std::u32string_view::npos;
    if (!partsWordBeforeMark) return end;
    constexpr size_t shortestLine = 3;
    for (size_t earlier = end - 1; earlier >= shortestLine; --earlier) {
        if (mayBreakAt(earlier)) return earlier;
    }
    return end;
}

void keepWhole(const std::vector<std::string>& names) {
    wholeNames().clear();
    for (const std::string& name : names) {
        if (std::u32string characters = decodeUtf8(name); characters.size() > 1)
            wholeNames().push_back(std::move(characters));
    }
}

std::vector<TextLine> breakLines(std::string_view text, float fontSize, float wrapWidth, size_t mostLines) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::u32string paragraph;
    for (char32_t character : decodeUtf8(text) + U'\n') {
        if (character == U'\n') {
            if (lines.size() >= mostLines) break;
            appendParagraph(lines, paragraph, Font::usableSize(fontSize), wrapWidth, mostLines);
            paragraph.clear();
        } else if (character == U'\t') {
            paragraph += U' ';
        } else if (!isControl(character)) {
            paragraph += character;
        }
    }
    return lines;
}

bool fitsWidth(std::u32string_view characters, float fontSize, float width) {
    const float size = Font::usableSize(fontSize);
    float line = 0;
    for (char32_t character : characters) {
        if (character == U'\n') {
            line = 0;
            continue;
        }
        if (character == U'\t') character = U' ';
        if (isControl(character)) continue;
        line += font().advance(character, size);
        if (line > width) return false;
    }
    return true;
}

Size measureLines(const std::vector<TextLine>& lines, float fontSize) {
    Size size{0, float(lines.size()) * Font::lineHeight(Font::usableSize(fontSize))};
    for (const TextLine& line : lines) size.width = std::max(size.width, line.width);
    return size;
}

Size measureText(std::string_view text, float fontSize, float wrapWidth) {
    return measureLines(breakLines(text, fontSize, wrapWidth), fontSize);
}

Size measureCharacter(char32_t character, float fontSize) {
    const float size = Font::usableSize(fontSize);
    const float line = Font::lineHeight(size);
    // A line break alone ends one empty line and starts another, as in `breakLines`.
    if (character == U'\n') return {0, 2 * line};
    if (character == U'\t') character = U' ';
    return {isControl(character) ? 0 : std::max(0.0f, font().advance(character, size)), line};
}

std::u32string decodeUtf8(std::string_view text) {
    // The library's own repair throws on a sequence that the end of the text cuts short.
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += replacementCharacter;
        next = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
