#pragma once
// How the tuning bots play, from the [tune] table of assets/scene.toml.
#include <string>

namespace vt {
class ConfigReader;
}

namespace vt::tune {

/// The human-like bot: it sees the field, decides, and taps a reaction later.
struct HumanSettings {
  /// Mean time from deciding to the tap landing, in seconds.
  float reactionSeconds = 0.25f;
  /// Spread (standard deviation) of that time, drawn afresh for every shot, in seconds.
  float reactionSpreadSeconds = 0.05f;
  /// How far clear of the lane (world units) a defender must look before the bot decides.
  float margin = 0.3f;
  /// How often the bot looks at the field again while it waits for a gap, in seconds.
  float lookSeconds = 0.05f;
};

/// Everything the tuning run reads from the scene.
struct TuneSettings {
  /// The human-like bot.
  HumanSettings human;
  /// Game seconds a human-like run may take before it counts as not passed.
  float giveUpSeconds = 120.f;
  /// Game seconds the perfect bot plays before it calls a level unwinnable.
  float perfectGiveUpSeconds = 240.f;
};

/// Reads `[tune]` of the scene; throws ConfigError naming the key and what was expected.
TuneSettings ReadTuneSettings(const ConfigReader& scene);

}  // namespace vt::tune
