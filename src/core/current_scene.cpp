/*
 * Holds one unowned pointer that set overwrites and get returns unchanged.
 */
#include "core/current_scene.hpp"

namespace vt {
namespace {
Scene* runningScene = nullptr;
}

Scene* CurrentScene::get() { return runningScene; }

void CurrentScene::set(Scene* scene) { runningScene = scene; }

}  // namespace vt
