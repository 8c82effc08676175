/*
 * Hands a text or a picture of the game to the platform's share sheet and reports success with a
 * toast. Both ways end by counting towards the share mission, whether or not anything was shared.
 * The sheet, the store addresses and the picture writer all come from the definition given at
 * construction.
 */
#include "services/share/share_manager.hpp"

#include "platform/base/log.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "services/text/r3_strings.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt {
namespace {

constexpr float kToastSeconds = 2.f;
constexpr int kShareMission = 6;

// Without a live mission manager the tap is not counted.
void countShare() {
  if (MissionManager* missions = MissionManager::Instance) missions->AddMissionNum(kShareMission);
}

}  // namespace

ShareManager::ShareManager(ShareManagerDef def) : Registered(Instance, this), def_(std::move(def)) {}

// Converts the message on each call, so it follows the language of the moment. With "G", "1", "A"
// and "2" as the four address parts, the message is followed by "  Google Play  G1  App Store
// A2".
std::string ShareManager::ShareText() const {
  return std::string(R3::strings::ShareMsg) + "  Google Play  " + def_.Gurl + def_.GAppID + "  App Store  " + def_.Aurl +
         def_.AAppID;
}

void ShareManager::ShareString() {
  // The toast depends on the sheet returning true; with no sheet the tap only counts for the
  // mission.
  if (def_.sheet && def_.sheet->shareText(ShareText())) ShowTip(R3::strings::TipShared, kToastSeconds);
  countShare();
}

void ShareManager::ShareImg() {
  if (def_.image && def_.sheet) {
    // The order matters: the file must be written before the sheet gets its path, and a failed
    // write keeps the sheet from being called.
    if (def_.image(def_.pictureFile) && def_.sheet->sharePicture(def_.pictureFile)) {
      ShowTip(R3::strings::TipShared, kToastSeconds);
    } else {
      // Reached by a failed write as well as by a refusal of the sheet. A missing writer or sheet
      // is not logged.
      log::warn("share: the picture {} was not shared", def_.pictureFile.string());
    }
  }
  countShare();
}

}  // namespace vt
