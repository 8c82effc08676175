#include "rewards/missions/mission_manager.hpp"

#include "window_kit/screen_support.hpp"

#include <string>

namespace vt {

void MissionManager::start() {
  SetShown(pointAni, false);
  ui::Widget* list = MissionListObj.get();
  if (!list || !cellTemplate) return;
  for (int i = 0; i < MissionData::kMissions; ++i) {
    auto item = std::make_unique<MissionItem>();
    // Each cell its own name, so a script can press one cell's button.
    cellTemplate(*list, "MissionItem" + std::to_string(i), *item);
    MissionList.push_back(std::move(item));
  }
}

void MissionManager::UIShow() {
  for (int i = 0; i < static_cast<int>(MissionList.size()); ++i) MissionList[static_cast<std::size_t>(i)]->SetMissionID(i);
  UI.Show();
}

void MissionManager::UIHide() {
  UI.Hide();
  PlayButtonSound();
}

void MissionManager::AddMissionNum(int i) {
  MissionData::CreditBalance(i, 1);
  refresh(i);
}

void MissionManager::SetMissionNum(int i, int level) {
  MissionData::SetNewBalance(i, level);
  refresh(i);
}

// An index with no cell is ignored, so a count that comes before start, or when no template was
// set, still reaches MissionData and draws nothing.
void MissionManager::refresh(int i) {
  if (i >= 0 && i < static_cast<int>(MissionList.size())) MissionList[static_cast<std::size_t>(i)]->SetMissionID(i);
}

}  // namespace vt
