#pragma once
// One row of a leaderboard list, as the score service delivers it.

#include <string>

#include "engine/engine.h"

struct KRX_ScrollData {
    std::string Id;    // the row's player id
    std::string Rank;  // decimal text, from "1"
    std::string Name;
    std::string Score;  // decimal text
    eng::Texture* pTexture = nullptr;

    KRX_ScrollData() = default;
    KRX_ScrollData(std::string id, std::string rank, std::string name, std::string score, eng::Texture* texture)
        : Id(std::move(id)), Rank(std::move(rank)), Name(std::move(name)), Score(std::move(score)), pTexture(texture) {}
};

enum LeaderBoardDisplayState { Loading = 0, NoInternet = 1, Success = 2, ConnectionFailed = 3, None = 4 };
enum GameoverScrollType { GST_Facebook = 0, GST_TopChase = 1 };
