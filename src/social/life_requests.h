#pragma once
// The records of the life exchange with friends: a row of a request list, and a friend as the social
// network describes one. Only a social-network service fills them; this build has none.

#include <cstdint>
#include <string>
#include <vector>

struct MailBoxAskSendInfo {
    static constexpr const char* kAsked = "asked a life";
    static constexpr const char* kSent = "sent a life";

    std::string userID;    // the friend's social-network user id
    std::string msg;       // kAsked or kSent
    std::string Draw_msg;  // the line shown under the friend's name, translated
    bool bCheckbox = false;
};

struct FBFriendInfoList {
    std::string userID, userName;
    int userCurrentLevel = 0, userScore = 0;
    std::vector<uint8_t> userProfilePicData;
    bool isImageLoad = false;
    std::string userAskMsg, userSendMsg, gameType;
    int rank = 0;
    bool isCheckBoxTicked = false;
    std::string picUrl;
};
