/*
 * Gives tests folders on disk that vanish with their object, and child processes whose output they
 * can read. Constructing a Process forks and leaves one pipe carrying the child's output and
 * errors, which readLine takes line by line. The id stays positive until the child is reaped;
 * wait, hasEnded and stop then set it to 0. RunningServer joins the two, starting the server on a
 * scratch folder.
 */
#include "tests/support/fixtures.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/services/build_folder.h"

namespace lumora {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "lumora-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
    fs::create_directory(path / "www");
}

ScratchFolder::~ScratchFolder() {
    fs::remove_all(path);
}

void ScratchFolder::put(const std::string& name, const Bytes& bytes) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name) << std::string(bytes.begin(), bytes.end());
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    int ends[2];
    // Close-on-exec keeps these two ends out of the started program; the copies that dup2 makes
    // lose the flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves nothing running
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(words.front(), words.data());
        _exit(127);
    }
    // While the parent held a write end, readLine would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    stop();
    close(output_);
}

std::string Process::readLine() const {
    std::string line;
    for (char letter; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

int Process::wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::hasEnded() {
    // Reaping here drops the exit status, so a later stop returns -1.
    if (id_ > 0 && waitpid(id_, nullptr, WNOHANG) == id_) id_ = 0;
    return id_ <= 0;
}

int Process::stop() {
    if (id_ <= 0) return -1;
    kill(id_, SIGTERM);
    // A server still starting up may lose the request, and would hold the test for ever.
    for (int look = 0; look < 500; ++look) {
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) == id_) {
            id_ = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After 500 looks 10 ms apart, about five seconds, the child is killed; a death by signal
    // makes wait return -1.
    kill(id_, SIGKILL);
    return wait();
}

std::string builtProgram(const std::string& name) {
    return buildFolder() / "bin" / name;
}

// The process member is declared before url, so the server is running when readLine blocks for its
// first line, which becomes the url.
RunningServer::RunningServer(const ScratchFolder& folder)
    : process({builtProgram("lumora-server"), "--port", "0", "--root", folder.path / "www",
               "--certificates", folder.path}),
      url(process.readLine()),
      caFile(folder.path / "certificate.pem") {}

}  // namespace lumora
