#pragma once

// The game events that advance missions, by the mission id they raise. Each event site calls
// GameManager::AdvanceMission with these, in the order listed where one event raises several.
namespace MissionId {
constexpr int WinOnline = 0;
constexpr int ScoreOnline = 1;
constexpr int ScoreOnlineAgain = 2;          // the same point, after ScoreOnline
constexpr int StartOnline = 3;
constexpr int ClearRumbleLadder = 4;         // ladder screen refreshed with all seven maps won
constexpr int StartOneForAllTower = 5;       // Fight on the first floor's briefing
constexpr int Spin1080 = 6;                  // a pair outside two-player turned past 1080 degrees
constexpr int Spin1080Again = 7;
constexpr int Spin720 = 8;
constexpr int Spin720Again = 9;
constexpr int WinRumbleLadder = 10;          // a rumble win raises RumbleMap to 7
constexpr int WinOneForAllTower = 11;        // a one-for-all win raises OneForAllFloor to 4
constexpr int FinishTwoPlayerMatch = 12;     // a two-player match played to its end
constexpr int StartOnlineAgain = 13;         // after StartOnline
constexpr int WinOnlineAgain = 14;           // after WinOnline
constexpr int WinOnlineThird = 15;           // after WinOnlineAgain
constexpr int WinOnlineFlawless = 16;        // after WinOnlineThird, the opponent scored nothing
constexpr int eventCount = 17;
}  // namespace MissionId
