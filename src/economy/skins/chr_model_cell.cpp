/*
 * Fills a carousel cell with up to three display models of one skin, according to the skin's
 * level. Each time the cell is enabled it reads the level again and adds the models still missing,
 * so a level gained meanwhile shows at the next enabling.
 */
#include "economy/skins/chr_model_cell.hpp"

#include "core/match/chara_manager.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace vt {
namespace {

bool holds(const GameObject* holder) { return holder && holder->childCount() > 0; }

// Every object of a display model goes to the layer the world's camera leaves out.
void setLayerAll(GameObject& object, int layer) {
  object.setLayer(layer);
  for (const auto& child : object.children()) setLayerAll(*child, layer);
}

}  // namespace

void ChrModelCell::onEnable() {
  // A cell without a first model name, or with a ListID outside the level list, stays as it is.
  if (mode1.empty()) return;
  const SkinManager* skins = SkinManager::Instance;
  if (!skins || ListID < 0 || static_cast<std::size_t>(ListID) >= skins->chrLevel.size()) return;
  unlocked = skins->chrLevel[static_cast<std::size_t>(ListID)];
  SetChrModel();
}

// Holders that already have a child are skipped, so repeated calls never stack copies. Level 2
// adds the second model and level 3 the third; the first is shown at any level.
void ChrModelCell::SetChrModel() {
  if (!holds(holder1)) chr1 = NewModel(mode1, holder1);
  if (!holds(holder2) && unlocked > 1) chr2 = NewModel(mode2, holder2);
  if (!holds(holder3) && unlocked > 2) chr3 = NewModel(mode3, holder3);
}

GameObject* ChrModelCell::NewModel(const std::string& modelName, GameObject* holder) {
  Scene& scene = gameObject().scene();
  const ObjectTemplate* model = scene.findTemplate(modelName);
  if (!model || !holder) {
    log::error("skins: no character model named \"{}\" for the carousel", modelName);
    return nullptr;
  }
  GameObject& copy = scene.instantiate(*model, holder);
  copy.setName(modelName);
  copy.setLocalPosition({0.f, 0.f, 0.f});
  // The identity rotation, w first.
  copy.setLocalRotation({1.f, 0.f, 0.f, 0.f});
  copy.setLocalScale({1.f, 1.f, 1.f});
  // A display model keeps its holder's orientation and is none of the match's characters.
  if (auto* chara = copy.getComponent<CharaManager>()) chara->enabled = false;
  copy.setTag("Untagged");
  setLayerAll(copy, SkinManager::kDisplayLayer);
  return &copy;
}

}  // namespace vt
