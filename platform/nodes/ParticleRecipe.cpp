/*
 * Turns a particle file into the recipe that ParticleSystem emits and draws from. Each number
 * passes through readNumber, and a missing member takes a fallback, in some cases a value read
 * earlier, so the order of the reads matters. A file that does not load or names no picture yields
 * the default recipe, whose rate and burst of 0 emit nothing.
 */
#include "platform/nodes/ParticleRecipe.h"

#include "platform/core/Log.h"
#include "platform/graphics/Pictures.h"
#include "platform/io/Field.h"
#include "platform/io/Plist.h"

namespace peach {
namespace {

constexpr float kLargestNumber = 100000;

// NaN and infinity give the fallback, and the clamp keeps later conversions to int, as of `burst`,
// within range.
float readNumber(const Plist& plist, const std::string& key, float fallback = 0) {
    const float value = plist.getFloat(key, fallback);
    return std::isfinite(value) ? std::clamp(value, -kLargestNumber, kLargestNumber) : fallback;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(std::string_view file) {
    const auto plist = Plist::load(file);
    if (!plist) return {};
    if (!plist->contains("picture")) {
        Log::malformed(file, "it names no picture");
        return {};
    }

    const auto spread = [&](const std::string& key, float fallback = 0) {
        return Spread{readNumber(*plist, key, fallback), readNumber(*plist, key + "Variance")};
    };

    ParticleRecipe recipe;
    recipe.picture = Pictures::getInstance().get(plist->getString("picture"));
    recipe.blend = plist->getString("blend") == "add" ? Blend::Add : Blend::Normal;
    // Without a duration the system emits until it is stopped, since ParticleSystem ends by itself
    // only at a duration of 0 or more.
    recipe.duration = readNumber(*plist, "duration", -1);
    recipe.rate = std::max(readNumber(*plist, "rate"), 0.f);
    recipe.burst = readNumber(*plist, "burst");
    recipe.life = spread("life", 1);
    recipe.x = spread("x");
    recipe.y = spread("y");
    recipe.radius = spread("radius");
    recipe.angle = spread("angle");
    recipe.speed = spread("speed");
    recipe.gravityX = spread("gravityX");
    recipe.gravityY = spread("gravityY");
    recipe.startSize = spread("startSize", recipe.picture->getSize().width);
    // Falls back on the mean just read, so a file with only a startSize of 32 has a mean of 32 at
    // both ends.
    recipe.endSize = spread("endSize", recipe.startSize.mean);
    recipe.rotation = spread("rotation");
    recipe.spin = spread("spin");
    recipe.startOpacity = spread("startOpacity", 1);
    recipe.endOpacity = spread("endOpacity", recipe.startOpacity.mean);
    recipe.startColor = parseColor(plist->getString("startColor")).value_or(colors::kWhite);
    recipe.endColor = parseColor(plist->getString("endColor")).value_or(recipe.startColor);
    recipe.fadeIn = readNumber(*plist, "fadeIn");
    recipe.follow = plist->getBool("follow");
    return recipe;
}

}  // namespace peach
