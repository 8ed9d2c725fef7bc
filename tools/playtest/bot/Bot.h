#pragma once

#include "playtest/bot/Goal.h"
#include "playtest/bot/Walker.h"

namespace playtest {

/// Plays as a person does: it may read anything, but acts only through touches. It finds its next goal in the scene,
/// so it can take over any save, and a new level needs no new code here.
class Bot {
public:
    Bot(Session& session, Finger& finger) : session(session), finger(finger), walker(finger) {}

    /// Plays until `isDone`, or for at most `seconds`, and tells which. Throws when it is stuck.
    bool PlayUntil(const Callback<bool()>& isDone, double seconds);
    /// Walks to a node, or up to it when it is solid. Throws when there is no way.
    void WalkTo(const Node& node);
    /// A careful bot walks away from a fight when its health runs low and comes back healed; a careless one stands
    /// its ground whatever it costs. Careful is the default.
    void SetCareful(bool careful) { isCareful = careful; }
    /// A bot told to stay goes on playing the level it is in, but walks into no way out of it.
    void SetStaying(bool staying) { isStaying = staying; }

private:
    void PlayFrame();
    /// Gets rid of whatever covers the game. True when that took a tap.
    bool ClearScreen();
    /// Goes on in a dialogue as a person would: taps where the box waits for it, and takes the first answer.
    bool AnswerDialogue();
    void PursueGoal();
    /// True while a careful bot is getting away to heal, with `goal` set to the quiet place.
    bool Retreat();
    void CheckProgress();

    Session& session;
    Finger& finger;
    Walker walker;

    std::optional<Goal> goal;
    bool isCareful = true;
    bool isStaying = false;
    bool isRetreating = false;
    double nextThought = 0;
    /// Changes whenever the game has got further.
    std::string progress;
    double progressTime = 0;
};

} // namespace playtest
