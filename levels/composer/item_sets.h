#pragma once

#include <string_view>
#include <vector>

namespace lumora {

/// A job that takes a tool. A level gives each at most once, so no two of its tools look right for
/// the same obstacle.
enum class Job {
    Cut,
    Chop,
    Smash,
    Pry,
    Chisel,
    Unscrew,
    Unbolt,
    Dig,
    Pour,
    Burn,
    Wipe,
    Sweep,
    Oil,
    Crank,
    Hook,
    Magnet,
    Feed,
    Pay,
    Power,
    Shoot,
    Reveal,
    Play,
    Unlock,
};

struct Tool {
    Job job;
    std::string_view name;
    std::string_view target;  ///< the prop that it must work on, where not any of the job's will do
    /// The two things that it can be put together from: what is examined, and what is dropped on
    /// it.
    std::string_view head;
    std::string_view handle;
};

/// The things that belong in one kind of place, by their display names.
struct ItemSet {
    std::string_view name;
    std::vector<Tool> tools;
    std::vector<std::string_view> collectibles;
    std::vector<std::string_view> writings;  ///< which open at a click
    std::vector<std::string_view> notes;     ///< which are read at a glance
};

const ItemSet& itemSet(std::string_view name);

/// The thing, holding another, that a tool for this job opens; empty for most jobs.
std::string_view vesselFor(Job job);
/// Whether the job uncovers a surface, and so can bring a clue to light.
bool uncovers(Job job);
/// Whether the job removes something that can lie over a lock.
bool clearsTheWay(Job job);

}  // namespace lumora
