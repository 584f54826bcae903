#pragma once

#include "core/records/archive.h"
#include "core/resources/asset.h"
#include "game/wallpapers/route_movement_component.h"

namespace qv::game {

// Places and lengths are in the picture's pixels, from its top left corner; times are in seconds.
namespace wallpaper {

struct Place {
    float x = 0;
    float y = 0;
    QV_FIELDS(x, y)
};

// In these three, `time` is one swing there and back.
struct Fade {
    float from = 0;
    float to = 1;
    float time = 1;
    float delay = 0;
    QV_FIELDS(from, to, time, delay)
};
struct Tint {
    Color to;
    float time = 1;
    float delay = 0;
    QV_FIELDS(to, time, delay)
};
struct Sway {
    bool horizontal = false;
    int magnitude = 1;
    float time = 1;
    float delay = 0;
    QV_FIELDS(horizontal, magnitude, time, delay)
};

struct Pulse {
    float to = 1.1f;
    int time = 1;  // one way
    QV_FIELDS(to, time)
};
struct Route {
    std::vector<Place> points;
    int speed = 1;
    int start = 0;  // the point at which it is first seen
    bool reverses = false;
    QV_FIELDS(points, speed, start, reverses)
};

// A sprite of the wallpaper group with any mix of effects.
struct Element {
    std::string sprite;
    Place at;  // unless it has a route
    float width = 0;
    float rotation = 0;
    Color color;
    bool glows = false;  // adds its light to the picture
    std::optional<Fade> fade;
    std::optional<Tint> tint;
    std::optional<Sway> sway;
    std::optional<Pulse> pulse;
    std::optional<Route> route;
    QV_FIELDS(sprite, at, width, rotation, color, glows, fade, tint, sway, pulse, route)
};

// One of them, picked at random, falls in every `shootingStarInterval`.
struct ShootingStar {
    Place at;
    float direction = 0;  // degrees, counter-clockwise from the right
    QV_FIELDS(at, direction)
};

}  // namespace wallpaper

// What moves over a chapter's picture, as config/wallpapers/live-wallpaper-CHAPTER.json describes it.
struct LiveWallpaper {
    static constexpr Vec2 kPictureSize{1440, 1920};

    std::vector<wallpaper::Element> elements;  // back to front
    std::vector<wallpaper::ShootingStar> shootingStars;
    float shootingStarInterval = 8;
    QV_FIELDS(elements, shootingStars, shootingStarInterval)
};

// `root` covers the same rectangle as the picture's image, and the wallpaper is scaled as the picture is.
void BuildLiveWallpaper(Node& root, const LiveWallpaper& wallpaper);

}  // namespace qv::game

template <>
struct qv::AssetFormat<qv::game::LiveWallpaper> {
    static std::string FileOf(std::string_view name) {
        return "config/wallpapers/" + std::string(name) + ".json";
    }
    static game::LiveWallpaper Read(const AssetBytes& bytes);
};
