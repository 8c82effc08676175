#pragma once
// The settings window: sound and music toggles, language, rate and the maker's pages.
//
// Declared ahead: these are the operations the match and the screens already call. The class
// is abstract until its feature lands; test scenes register doubles of it.
#include "core/registered.hpp"

namespace vt {

class SettingManager : public Registered<SettingManager> {
 public:
  /// The live SettingManager, or null while the scene has none.
  static inline SettingManager* Instance = nullptr;

  /// Opens the window.
  virtual void UIShow() = 0;

 protected:
  SettingManager() : Registered(Instance, this) {}
};

}  // namespace vt
