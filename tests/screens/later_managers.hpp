/*
 * Lets a test see which managers the screens reach for without building the real ones.
 * Constructing a LaterManagers points the static hook instances at the object itself or at its
 * opener members, and destroying it sets them to null. Calls are journaled in the order they
 * arrive, and video slots answer from a map the test fills. Each hook is a single pointer, so a
 * second object alive at the same time would take them all over.
 */
#pragma once
// Doubles of every later manager the screens call (coin panel, windows, tiles, videos), writing
// each call into one journal; they register themselves while they live.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screens/screen_hooks.hpp"

namespace vt::test {

/// Every later manager the screens call, writing each call into one journal.
struct LaterManagers : screen_hook::CoinsManager,
                       screen_hook::RandomAppsManager,
                       screen_hook::RAD {
  struct Window : screen_hook::WindowOpener {
    explicit Window(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void UIShow() override { journal.push_back(name); }
    std::vector<std::string>& journal;
    std::string name;
  };
  // Gives any hook type with a virtual UIShow the same journaling, by passing the call on to a
  // Window member.
  template <typename Hook>
  struct Opener : Hook {
    Opener(std::vector<std::string>& journal, std::string name) : window(journal, std::move(name)) {}
    void UIShow() override { window.UIShow(); }
    Window window;
  };

  // Must stay above the openers, which keep a reference to it: members are destroyed in reverse
  // order, so the journal outlives them.
  std::vector<std::string> calls;
  // IsLoaded reads this with at, which throws for a slot that has no entry, so a test must add any
  // slot beyond 0 and 3 first.
  std::map<int, bool> loaded{{0, false}, {3, false}};
  Opener<screen_hook::SettingManager> settings{calls, "SettingManager.UIShow"};
  // The journal text is not the method's name here: a UIShow call is counted as
  // "RateUsManger.RateUIShow".
  Opener<screen_hook::RateUsManger> rate{calls, "RateUsManger.RateUIShow"};
  Opener<screen_hook::SkinManager> skins{calls, "SkinManager.UIShow"};
  Opener<screen_hook::BoxManager> box{calls, "BoxManager.UIShow"};
  Opener<screen_hook::ExtraReward> puzzle{calls, "ExtraReward.UIShow"};
  Opener<screen_hook::MissionManager> missions{calls, "MissionManager.UIShow"};
  Opener<screen_hook::LevelGift> gift{calls, "LevelGift.UIShow"};

  // The members are complete when this body runs and still alive when the destructor's does, so no
  // hook ever points at an unfinished or dead opener.
  LaterManagers() { attach(true); }
  ~LaterManagers() { attach(false); }

  void CoinsUIShow() override { calls.push_back("CoinsUIShow"); }
  void CoinsUIHide() override { calls.push_back("CoinsUIHide"); }
  // The amount is part of the text, so count, which compares whole strings, finds AddCoins(50)
  // only as "AddCoins 50".
  void AddCoins(int n) override { calls.push_back("AddCoins " + std::to_string(n)); }
  void RandomAppsHide() override { calls.push_back("RandomAppsHide"); }
  bool IsLoaded(int mode) const override { return loaded.at(mode); }
  void PlayMode0Video() override { calls.push_back("PlayMode0Video"); }
  void PlayMode3Video() override { calls.push_back("PlayMode3Video"); }

  std::size_t count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }

 private:
  // A hook added to the class needs its line here, or the screens never see it; switching off
  // stores null and does not bring back an earlier instance.
  void attach(bool on) {
    screen_hook::CoinsManager::instance = on ? this : nullptr;
    screen_hook::RandomAppsManager::instance = on ? this : nullptr;
    screen_hook::RAD::instance = on ? this : nullptr;
    screen_hook::SettingManager::instance = on ? &settings : nullptr;
    screen_hook::RateUsManger::instance = on ? &rate : nullptr;
    screen_hook::SkinManager::instance = on ? &skins : nullptr;
    screen_hook::BoxManager::instance = on ? &box : nullptr;
    screen_hook::ExtraReward::instance = on ? &puzzle : nullptr;
    screen_hook::MissionManager::instance = on ? &missions : nullptr;
    screen_hook::LevelGift::instance = on ? &gift : nullptr;
  }
};

}  // namespace vt::test
