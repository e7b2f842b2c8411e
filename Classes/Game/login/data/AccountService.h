// The account server's requests. No URL of theirs is ever logged: they carry login keys.
#pragma once

#include <functional>

#include "Common/text/JsonObject.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Account.h"

struct AccountReply {
    /// Results of our own, beside the server's.
    enum : int { unreachable = -2, unreadable = -1 };

    int result = unreachable;
    std::string body;
    JsonObject fields{body};

    /// Hands the servers, the ticket and the account of a successful login to Zan_ServerList.
    void storeLoginOf(const Account& account) const;
};

/// Whether the channel uses the game's own accounts, and not those of its SDK.
bool usesOwnAccounts();

namespace AccountService {

/// Called in a later frame, whatever the outcome.
using Handler = std::function<void(const AccountReply&)>;

inline constexpr int ok = 0;
inline constexpr int guestCreated = 1;
inline constexpr int passwordChanged = 3;

/// The three callers of `logIn` order and repeat its parameters differently.
enum class LoginForm { stored, typed, guest };

void getServerList(Handler handler);
void logIn(const Account& account, LoginForm form, Handler handler);
/// With a path and query that the channel's SDK built.
void logInByPath(const std::string& path, Handler handler);
void createGuest(Handler handler);
void create(const Account& account, const std::string& phone, Handler handler);
void changePassword(const Account& account, const std::string& newCredential, Handler handler);
void bind(const Account& guest, const Account& account, const std::string& phone, Handler handler);
void reportServer(const std::string& accountId, int serverId);
/// What the operators have to say while the account server is down; none when they too are silent.
void getNotice(std::function<void(const std::optional<std::string>& notice)> handler);

}  // namespace AccountService

/// A result without a row here gets a box instead.
inline constexpr ResultText storedLoginFailures[] = {{AccountReply::unreachable, TextId{"10000048"}},
                                                     {1, TextId{"10000034"}},
                                                     {2, TextId{"10000035"}},
                                                     {3, TextId{"10000030"}}};

inline constexpr ResultText typedLoginFailures[] = {{1, TextId{"10000034"}},
                                                    {2, TextId{"10000035"}},
                                                    {3, TextId{"10000027"}},
                                                    {otherResult, TextId{"10000025"}}};

inline constexpr ResultText guestCreationFailures[] = {{AccountReply::unreachable, TextId{"10000036"}},
                                                       {otherResult, TextId{"10000049"}}};

inline constexpr ResultText guestOrSdkLoginFailures[] = {{1, "帐号不存在"},
                                                         {2, "账号或密码不正确"},
                                                         {3, "格式错误"},
                                                         {otherResult, "连接服务器失败,请确认网络连接"}};

inline constexpr ResultText registerFailures[] = {{1, TextId{"10000026"}},
                                                  {2, TextId{"10000027"}},
                                                  {3, TextId{"10000028"}},
                                                  {4, TextId{"10000029"}},
                                                  {otherResult, TextId{"10000030"}}};

inline constexpr ResultText changePasswordFailures[] = {
    {1, TextId{"10000034"}}, {2, TextId{"10000035"}}, {otherResult, TextId{"10000025"}}};

inline constexpr ResultText bindFailures[] = {{1, "帐号已存在"},
                                              {2, "格式错误"},
                                              {3, "帐号名称有非法字符"},
                                              {4, "验证失败"},
                                              {otherResult, "未知错误"}};
