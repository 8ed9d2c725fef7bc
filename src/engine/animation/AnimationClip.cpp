/*
 * Reads a clip from content into tracks and events, and samples one bone's tracks into an offset
 * from its rest pose. Describe reads the length and loop flag first, because the readers of bones
 * and events use them to place and check times. Each channel of a bone gets a track only if the
 * content mentions it, and Sample fills the others with values that change nothing.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float MinLength = 0.01f;
// Keeps the square root in Sample above zero, so a stretch of zero or less widens the bone by at
// most 1 / sqrt(0.01) = 10.
constexpr float MinStretch = 0.01f;
// In the order of BoneMotion::Channel, since one index serves for both the name and the channel.
constexpr std::array<std::string_view, BoneMotion::ChannelCount> ChannelNames{
    "x", "y", "z", "pitch", "yaw", "roll", "scaleX", "scaleY", "scaleZ", "scale", "stretch"};

/// The time that a member of a map stands under.
float ReadTime(const DataValue& member, const AnimationClip& clip) {
    const std::string& text = member.Key();
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole key must be a number, so '1s' is refused. The negated range test also refuses NaN,
    // which fails every comparison.
    if (error != std::errc() || end != text.data() + text.size() || !(time >= 0 && time <= clip.length)) {
        member.Fail(fmt::format("'{}' is not a time from 0 to the clip's length, {}", text, clip.length));
    }
    return time;
}

/// Reads one value, a list of values spread over the clip, or a map from times to values.
template <class ReadValue>
std::vector<Track::Key> ReadKeys(const DataValue& source, bool isOneValue, const AnimationClip& clip, ReadValue read) {
    if (isOneValue) return {{0, read(source)}};
    if (source.Items().empty()) source.Fail("expected at least one key");

    // A looping clip leaves room after its last key for the way back to the first. Four values
    // over 2 seconds stand at 0, 0.5, 1 and 1.5 when looping, but at 0, 0.67, 1.33 and 2 when not.
    // The minimum of 1 avoids dividing by zero for a single key.
    const std::size_t gaps = std::max<std::size_t>(1, source.Items().size() - (clip.loop ? 0 : 1));
    std::vector<Track::Key> keys;
    for (const DataValue& item : source.Items()) {
        const float evenTime = clip.length * static_cast<float>(keys.size()) / static_cast<float>(gaps);
        keys.push_back({source.IsMap() ? ReadTime(item, clip) : evenTime, read(item)});
    }
    std::ranges::sort(keys, {}, &Track::Key::time);
    // Keys that differ as text can still be one time, such as '1' and '1.0'.
    if (std::ranges::adjacent_find(keys, {}, &Track::Key::time) != keys.end()) source.Fail("two keys at one time");
    return keys;
}

BoneMotion ReadBone(const DataValue& source, const AnimationClip& clip) {
    BoneMotion motion;
    motion.bone = source.Key();
    motion.place = source.Place();

    bool linear = false;
    DataValue position;
    DataValue rotation;
    std::array<DataValue, BoneMotion::ChannelCount> channels;
    Fields fields(source, {});
    fields.Optional("linear", linear);
    fields.Optional("lag", motion.lag);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    for (std::size_t i = 0; i < channels.size(); ++i) fields.Optional(ChannelNames[i], channels[i]);
    fields.Finish();

    for (int i = 0; i < BoneMotion::ChannelCount; ++i) {
        const bool isMove = i < BoneMotion::Pitch;
        const bool isScale = i >= BoneMotion::ScaleX;
        const DataValue& single = channels[i];
        const DataValue& vector = isMove ? position : rotation;

        std::vector<Track::Key> keys;
        // A channel's own entry wins over the vector, so 'position' can set all three axes while
        // 'y' replaces just one of them.
        if (!single.IsNull()) {
            keys = ReadKeys(single, single.IsScalar(), clip, ReadContent<float>);
        } else if (!isScale && !vector.IsNull()) {
            // A list of plain numbers, such as [0, 1, 0], is one constant vector, while [[0, 0,
            // 0], [0, 1, 0]] is two keys.
            const bool isOneValue = !vector.IsMap() && std::ranges::all_of(vector.Items(), &DataValue::IsScalar);
            // The vector is read once for each of its channels, which picks its own component: Yaw
            // is channel 4, and 4 % 3 gives the second.
            keys =
                ReadKeys(vector, isOneValue, clip, [i](const DataValue& key) { return ReadContent<Vec3>(key)[i % 3]; });
        } else {
            continue;
        }
        motion.tracks.push_back({BoneMotion::Channel(i), Track(std::move(keys), clip.loop ? clip.length : 0, !linear)});
        (isMove ? motion.moves : isScale ? motion.scales : motion.turns) = true;
    }
    return motion;
}

ClipEvent ReadEvent(const DataValue& source, const AnimationClip& clip) {
    // A time of 0.5 in a clip of 2 seconds becomes phase 0.25.
    const float phase = ReadTime(source, clip) / clip.length;
    if (!source.IsList()) return {phase, ReadContent<std::string>(source)};
    if (source.Items().size() != 2) source.Fail("expected a name, or [name, whole number]");
    return {phase, ReadContent<std::string>(source.Items()[0]), ReadContent<int>(source.Items()[1])};
}

} // namespace

BoneOffset BoneMotion::Sample(float time) const {
    // Zero for moves and turns, one for scales: the values of a channel without a track.
    std::array<float, ChannelCount> values{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    for (const auto& [channel, track] : tracks) values[channel] = track.Evaluate(time - lag);

    BoneOffset offset;
    offset.position = {values[X], values[Y], values[Z]};
    if (turns) offset.rotation = Euler({values[Pitch], values[Yaw], values[Roll]});
    if (scales) {
        // Narrows the other two axes so that the volume stays the same: a stretch of 4 gives a
        // girth of 0.5, and 4 * 0.5 * 0.5 = 1.
        const float girth = 1 / std::sqrt(std::max(values[Stretch], MinStretch));
        offset.scale =
            Vec3(values[ScaleX] * girth, values[ScaleY] * values[Stretch], values[ScaleZ] * girth) * values[Scale];
    }
    return offset;
}

void AnimationClip::Describe(Fields& fields) {
    DataValue boneMap = DataValue::Map();
    DataValue eventMap = DataValue::Map();
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("bones", boneMap);
    fields.Optional("events", eventMap);
    fields.Check(length >= MinLength, "length must be at least 0.01");
    fields.Check(boneMap.IsMap(), "bones must be a map from node names to keys");
    fields.Check(eventMap.IsMap(), "events must be a map from times to names");
    fields.Finish();

    // A null member is how a clip drops something of the one that it is like.
    for (const DataValue& bone : boneMap.Items()) {
        if (!bone.IsNull()) bones.push_back(ReadBone(bone, *this));
    }
    for (const DataValue& event : eventMap.Items()) {
        if (!event.IsNull()) events.push_back(ReadEvent(event, *this));
    }
    std::ranges::sort(events, {}, &ClipEvent::phase);
}

REGISTER_ASSET(AnimationClip);

} // namespace engine
