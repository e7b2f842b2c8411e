/*
 * Checks the union messages byte by byte in both directions. For a request, a manager method is
 * called and the hex it sent is compared with a literal that starts with the two-byte message id.
 * For a reply, a literal body is received under its id, and the toast, the wait or the decoded
 * record is checked. Numbers are written high byte first at their full width, and a text follows
 * its two-byte length, so "ab" is 0002 6162. The requests run in turn on one fixture, so state
 * from an earlier reply shows in later ones.
 */
#include "tests/union/UnionTest.h"

namespace {

using ProtocolTest = UnionTest;

TEST_F(ProtocolTest, RequestsHaveTheirBytes) {
    // This must come before the requests: cs_family_fight_sign and cs_familyfight_select_fighter
    // take no arguments, yet send the fighters that this reply stored, as a count and two ids:
    // 0002 00000001 00000002.
    receive(FamilyfightGetFighterReply{{1, 2}});
    // Returns a closure that copies material and type, since both parameters are gone by the time
    // the loop runs it. The first byte sent is not a plain copy of the type: 20004 goes out as 04
    // although it is passed as a monster, while 1010, also a monster, goes out as 05. The id
    // 109003 is 0001A9CB in hex.
    const auto donate = [&](uint32_t material, TecMaterial::Type type) {
        return [=, this] { technology_.cs_familyTek_donate(109003, material, type, 5); };
    };
    // Each call stands beside the bytes it must send. In the first row the start of -3 goes out as
    // 0000, so a negative start is raised to zero, and the count of 50 is 0032.
    const std::pair<std::function<void()>, const char*> requests[] = {
        {[&] { unions_.cs_family_get_list(-3, 50, UnionListKind::allServers); }, "33F9 01 0000 0032"},
        {[&] { unions_.cs_family_get_list(10, 10, UnionListKind::thisServer); }, "33F9 00 000A 000A"},
        {[&] { unions_.cs_family_create("ab"); }, "33FB 0002 6162 01"},
        {[&] { unions_.cs_family_request_join(9); }, "33FD 00000009"},
        {[&] { unions_.cs_family_cancel_join(9); }, "33FF 00000009"},
        {[&] { unions_.cs_family_agree_join(9); }, "3401 00000009"},
        {[&] { unions_.cs_family_refuse_join(9); }, "3403 00000009"},
        {[&] { unions_.cs_family_get_info(); }, "3405"},
        {[&] { unions_.cs_family_kick(9); }, "3407 00000009"},
        {[&] { unions_.cs_family_leacve(); }, "340B"},
        {[&] { unions_.cs_family_change_notice("a"); }, "340D 0001 61"},
        {[&] { unions_.cs_family_get_log_list(); }, "3412"},
        {[&] { unions_.cs_family_search_by_family_name("a"); }, "341B 0001 61"},
        {[&] { unions_.cs_family_change_member_power(9, UnionAppointment::dismissDeputy); },
         "341D 00000009 0003"},
        {[&] { unions_.cs_family_owner_impeach(); }, "3434"},
        {[&] { unions_.cs_family_change_slogan("a"); }, "3438 0001 61"},
        {[&] { unions_.cs_family_get_member_list(9); }, "3445 00000009"},
        {[&] { unions_.cs_family_get_donate_contribute_list(9); }, "3447 00000009"},
        {[&] { unions_.cs_family_impeach_list(); }, "344C"},
        {[&] { unions_.cs_family_donate_contribution_summary(); }, "344E"},
        {[&] { unions_.cs_family_invite_request(9); }, "3451 00000009"},

        {[&] { chapters_.cs_familyfight_instance_open_state(); }, "35A0"},
        {[&] { chapters_.cs_familyfight_instance_boss_info(); }, "35A3"},
        {[&] { chapters_.cs_familyfight_attack_boss(2); }, "35A6 00000002"},
        {[&] { chapters_.cs_familyfight_select_instance(2); }, "35A8 00000002"},
        {[&] { chapters_.cs_familyfight_instance_reward_info(); }, "35AA"},
        {[&] { chapters_.cs_familyfight_instance_get_reward(1000); }, "35AC 000003E8"},
        {[&] { chapters_.cs_familyfight_bug_attack_time(); }, "35AF"},

        {[&] { technology_.cs_familyTek_info(); }, "3779"},
        {donate(1010, TecMaterial::monster), "3786 05 000003F2 00000005 0001A9CB 0003"},
        {donate(18001, TecMaterial::item), "3786 04 00004651 00000005 0001A9CB 0003"},
        {donate(20004, TecMaterial::monster), "3786 04 00004E24 00000005 0001A9CB 0003"},
        {donate(20006, TecMaterial::item), "3786 03 00004E26 00000005 0001A9CB 0003"},
        {donate(20007, TecMaterial::item), "3786 01 00004E27 00000005 0001A9CB 0003"},
        {donate(20008, TecMaterial::item), "3786 02 00004E28 00000005 0001A9CB 0003"},

        {[&] { war_.cs_family_fight_info(); }, "3585"},
        {[&] { war_.cs_family_fight_sign(); }, "3587 0002 00000001 00000002"},
        {[&] { war_.cs_family_fighter_info(); }, "358C"},
        {[&] { war_.cs_family_fight_attack(1, 2, 3); }, "358E 00000001 00000002 00000003"},
        {[&] { war_.cs_family_fight_result(); }, "3590"},
        {[&] { war_.cs_family_get_fight_record_list(); }, "3593"},
        {[&] { war_.cs_family_fight_replay(9); }, "3597 0000000000000009"},
        {[&] { war_.cs_familyfighte_get_fighter_history(9); }, "3599 00000009"},
        {[&] { war_.cs_familyfight_get_fighter(); }, "35B2"},
        {[&] { war_.cs_familyfight_select_fighter(); }, "35B4 0002 00000001 00000002"},
    };
    for (const auto& [request, hex] : requests) {
        request();
        // The sent bytes are read after each request and must hold that request alone; anything
        // more that a method sends fails its row.
        EXPECT_EQ(sentHex(), hex);
    }
}

TEST_F(ProtocolTest, ResultsHaveTheirTextsAndEndTheWait) {
    // Each row holds a message id, the body in hex and the toast expected for it. Most bodies are
    // a lone result byte; 13310 carries more fields, and its code 03 still selects the text.
    const std::tuple<MessageId, const char*, std::string> replies[] = {
        {13310, "03 01 00000000 00000001", getText("20000023")},
        {13314, "01", getText("20000031")},
        {13314, "02", getText("20000032")},
        {13314, "0A", getText("20000217")},
        {13316, "02", getText("20000042")},
        {13320, "02", getText("20000052")},
        {13324, "01", getText("20000051")},
        {13324, "02", getText("20000057")},
        {13324, "06", getText("20000211")},
        {13340, "02", getText("20000068")},
        {13342, "04", getText("20000072")},
        {13365, "01", getText("50000050")},
        {13365, "03", getText("50000052")},
        {13394, "01", getText("50000072")},
        {13394, "07", getText("50000084")},
        {13394, "09", getText("50000091")},
        {13735, "03", getText("50000093")},
        {13735, "06", "副本未开启"},
        {13737, "03", getText("50000098")},
        {13741, "06", getText("50000105")},
        {13744, "03", "钻石不足"},
        {13702, "04", getText("20000166")},
        {13709, "05", getText("20000170")},
        {13711, "07", getText("50000021")},
        {13713, "04", getText("20000174")},
        {13713, "06", getText("20000171")},
        {13749, "03", "选定队员不足20人"},
    };
    for (const auto& [id, hex, text] : replies) {
        // The wait is raised anew for each row. Without this the check that nobody is waiting
        // would pass even if the reply did nothing to end it.
        Zan_Message::showWait();
        receiveHex(id, hex);
        EXPECT_EQ(toastText(), text) << id << " " << hex;
        EXPECT_FALSE(isWaiting()) << id << " " << hex;
    }
}

TEST_F(ProtocolTest, SomeResultsSayNothing) {
    // Silence belongs to the pair of id and code, not to the id: 13394 says nothing for 00 and 0A,
    // but has texts for 01, 07 and 09 in the test above.
    const std::pair<MessageId, const char*> replies[] = {{13394, "00"}, {13394, "0A"}, {13342, "01"},
                                                         {13326, "01"}, {13320, "5A"}, {13702, "05"},
                                                         {13735, "07"}, {14215, "02"}};
    for (const auto& [id, hex] : replies) receiveHex(id, hex);
    EXPECT_EQ(toastText(), "");
}

TEST_F(ProtocolTest, RecordsThatOnlyWindowsRead) {
    // The body is a result byte, a count of one and then the entry. 000003E9 is the kind 1001, and
    // the closing byte 02 reads as true, so that flag is not a plain zero or one.
    const auto log = decoded<FamilyGetLogListReply>(
        bytesOf("00 0001 00000001 000161 00000002 00000003 00000004 000003E9 000162 05 02"));
    EXPECT_THAT(log.entries, ElementsAre(FieldsAre(1, "a", 2, 3, 4, 1001, "b", 5, true)));
    // The field widths differ: four bytes, two, two and four, then two texts, then eight bytes and
    // two. A field read at the wrong width would shift all that follow it.
    EXPECT_THAT(decoded<Zan_FamilyFight_Ranker>(
                    bytesOf("00000001 0002 0003 00000004 000161 000162 0000000000000005 0006")),
                FieldsAre(1, 2, 3, 4, "a", "b", 5, 6));
}

}  // namespace
