/*
 * Lets a test see which manager calls the code under test makes, without the managers doing their
 * work. A test builds one LaterManagers, runs the code, then reads calls for the order or count
 * for how often a line occurs. Arguments follow the method name after a space. Asking whether a
 * video is loaded leaves no line; the answer comes from a map the test can change.
 */
#pragma once
// Doubles of every later manager the screens call (windows, tiles, videos), writing
// each call into one journal; each registers itself in its class's field while it lives.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rewards/level_gift/level_gift.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/video/rad.hpp"

namespace vt::test {

// The doubles refer to calls, and loaded refers into videos, so the object must stay in place
// while in use.
struct LaterManagers {
  using Journal = std::vector<std::string>;

  struct Tiles final : RandomAppsManager {
    explicit Tiles(Journal& j) : journal(j) {}
    void RandomShowCtrl() override { journal.push_back("RandomShowCtrl"); }
    void RandomAppsHide() override { journal.push_back("RandomAppsHide"); }
    Journal& journal;
  };
  struct Videos final : RAD {
    explicit Videos(Journal& j) : journal(j) {}
    // A mode outside 0 to 3 throws std::out_of_range unless the test has added it to the map.
    bool IsLoaded(int mode) const override { return loaded.at(mode); }
    void PlayMode0Video() override { journal.push_back("PlayMode0Video"); }
    void PlayMode3Video() override { journal.push_back("PlayMode3Video"); }
    void PlayMode1Video() override { journal.push_back("PlayMode1Video"); }
    void PlayMode2Video() override { journal.push_back("PlayMode2Video"); }
    Journal& journal;
    std::map<int, bool> loaded{{0, false}, {1, false}, {2, false}, {3, false}};
  };
  struct Rate final : RateUsManger {
    explicit Rate(Journal& j) : journal(j) {}
    void RateUIShow() override { journal.push_back("RateUsManger.RateUIShow"); }
    void RateUIAutoShow() override { journal.push_back("RateUIAutoShow"); }
    Journal& journal;
  };
  struct Puzzle final : ExtraReward {
    explicit Puzzle(Journal& j) : journal(j) {}
    // The class name is part of the line because Missions and Gift have a UIShow too and share the
    // journal.
    void UIShow() override { journal.push_back("ExtraReward.UIShow"); }
    void AddPoint() override { journal.push_back("AddPoint"); }
    Journal& journal;
  };
  struct Missions final : MissionManager {
    explicit Missions(Journal& j) : journal(j) {}
    void UIShow() override { journal.push_back("MissionManager.UIShow"); }
    void AddMissionNum(int i) override { journal.push_back("AddMissionNum " + std::to_string(i)); }
    void SetMissionNum(int i, int level) override {
      // SetMissionNum(2, 5) is written as "SetMissionNum 2 5".
      journal.push_back("SetMissionNum " + std::to_string(i) + " " + std::to_string(level));
    }
    Journal& journal;
  };
  struct Gift final : LevelGift {
    explicit Gift(Journal& j) : journal(j) {}
    void UIShow() override { journal.push_back("LevelGift.UIShow"); }
    void SetNowLevel(int n) override { journal.push_back("SetNowLevel " + std::to_string(n)); }
    Journal& journal;
  };

  // Declared before the doubles, so it exists when they bind to it and is destroyed after them.
  Journal calls;
  Tiles tiles{calls};
  Videos videos{calls};
  Rate rate{calls};
  Puzzle puzzle{calls};
  Missions missions{calls};
  Gift gift{calls};

  /// True while the result screen's video slot of `mode` has a video.
  std::map<int, bool>& loaded = videos.loaded;

  // Compares whole lines: after SetNowLevel(3), "SetNowLevel" counts 0 and "SetNowLevel 3" counts
  // 1.
  std::size_t count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }
};

}  // namespace vt::test
