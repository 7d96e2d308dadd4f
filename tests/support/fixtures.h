#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/timeline/movie.h"

namespace lumora {

/// A new empty folder, removed with all in it.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    /// Writes a file, and the folders that lead to it.
    void put(const std::string& name, const Bytes& bytes) const;

    std::filesystem::path path;
};

/// A running program, whose output and errors can be read. It is ended with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    pid_t id() const { return id_; }
    /// Without its end; empty when there is no more.
    std::string readLine() const;
    /// Waits for the end, and returns the exit status.
    int wait();
    /// Whether it has ended, without waiting.
    bool hasEnded();
    /// Asks it to end, and waits.
    int stop();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// The path of a program of this build.
std::string builtProgram(const std::string& name);

/// `lumora-server` on a free port, serving the folder's "www".
struct RunningServer {
    explicit RunningServer(const ScratchFolder& folder);

    Process process;
    std::string url;
    std::string caFile;
};

}  // namespace lumora
