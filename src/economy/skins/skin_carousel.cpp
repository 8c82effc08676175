// The skin screen's carousel: one cell per skin, made once when the skin manager starts.
#include "economy/skins/chr_model_cell.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"

namespace vt {
namespace {

void placeUnder(GameObject& object, GameObject& parent, const std::string& name) {
  object.setName(name);
  object.setParent(&parent, false);
  object.setLocalPosition({0.f, 0.f, 0.f});
  object.setLocalRotation({1.f, 0.f, 0.f, 0.f});
  object.setLocalScale({1.f, 1.f, 1.f});
}

}  // namespace

void SkinManager::SetModeList() {
  // A scene without the skin screen has no carousel to build; one that has it builds it once,
  // when the manager starts or when the screen joins a manager that has started.
  if (!skinHolder || !modelHolder || !cellTemplate.build || skinHolder->childCount() > 0) return;
  const auto& skins = SkinCatalogue();
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const EditSkinData& skin = skins[i];
    GameObject* cell = NewChrCell(skin.skinID);
    for (const std::string* model : {&skin.model01, &skin.model02, &skin.model03}) {
      if (GameObject* copy = NewModel(*model)) modelList.push_back(copy);
    }
    if (auto* chr = cell->getComponent<ChrModelCell>()) {
      chr->ListID = static_cast<std::int32_t>(i);
      chr->mode1 = skin.model01;
      chr->mode2 = skin.model02;
      chr->mode3 = skin.model03;
    }
  }
}

GameObject* SkinManager::NewChrCell(const std::string& modelName) {
  GameObject& cell = gameObject().scene().instantiate(cellTemplate, skinHolder);
  placeUnder(cell, *skinHolder, modelName);
  // Only the cell in view is shown (SetSkinsUIList).
  cell.setActive(false);
  return &cell;
}

GameObject* SkinManager::NewModel(const std::string& modelName) {
  Scene& scene = gameObject().scene();
  const ObjectTemplate* model = scene.findTemplate(modelName);
  if (!model) {
    log::error("skins: no character model named \"{}\" to keep", modelName);
    return nullptr;
  }
  GameObject& copy = scene.instantiate(*model, modelHolder);
  placeUnder(copy, *modelHolder, modelName);
  return &copy;
}

}  // namespace vt
