/*
 * Builds a model view widget, taking over its draw callback.
 */
#include "platform/ui/model_view.hpp"

namespace vt::ui {

ModelView::ModelView(ModelViewDef def) : Widget(std::move(def.widget), WidgetKind::ModelView), draw_(std::move(def.draw)) {}

}  // namespace vt::ui
