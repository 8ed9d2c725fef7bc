#pragma once

#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

/// A bone's pose relative to its rest pose.
struct BoneOffset {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// What a clip does to one bone.
struct BoneMotion {
    enum Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Scale, Stretch, ChannelCount };
    struct ChannelTrack {
        Channel channel;
        Track track;
    };

    BoneOffset Sample(float time) const;

    std::string bone;
    SourcePlace place;
    std::vector<ChannelTrack> tracks;
    /// Seconds by which this bone trails the clip.
    float lag = 0;
    bool moves = false;
    bool turns = false;
    bool scales = false;
};

/// A named moment of a clip, which the animator reports.
struct ClipEvent {
    /// From 0 at the clip's start to 1 at its end.
    float phase = 0;
    std::string name;
    int value = 0;
};

/// A keyframed motion of named nodes. See docs/content/animation.md.
struct AnimationClip {
    static constexpr std::string_view Folder = "clips";

    void Describe(Fields& fields);

    float length = 1;
    bool loop = false;
    std::vector<BoneMotion> bones;
    /// In order of time.
    std::vector<ClipEvent> events;
};

} // namespace engine
