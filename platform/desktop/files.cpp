/*
 * Reads and writes whole files for the game's storage and reads those of its package. Both readers
 * go through `readFile`, which gives nothing on failure or for an oversized file. A save goes to a
 * draft that is synced, renamed over the old file and made lasting by syncing the folder.
 */
#include "platform/desktop/files.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/services/handle.h"
#include "platform/services/log.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;

using File = Handle<std::FILE, std::fclose>;

bool isPlainName(std::string_view name) {
    // The leading dot rules out `..` as well as the drafts that `write` makes, and the slash keeps
    // names inside the folder.
    return !name.starts_with('.') && name.find('/') == name.npos;
}

std::optional<Bytes> readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MAX_FILE_BYTES) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rbe"));
    Bytes bytes(size);
    // An empty file skips the read, as `fread` returns 0 for items of no size and would look like
    // a failure.
    if (!file || (size > 0 && std::fread(bytes.data(), size, 1, file.get()) != 1))
        return std::nullopt;
    return bytes;
}

bool writeAndSync(const fs::path& path, const Bytes& bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // Flushing passes the buffer to the system and `fsync` passes it on to the disk, so the order
    // counts.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<Bytes> FolderStorage::read(std::string_view name) const {
    return isPlainName(name) ? readFile(folder_ / name) : std::nullopt;
}

bool FolderStorage::write(std::string_view name, const Bytes& bytes) {
    if (!isPlainName(name)) return false;
    std::error_code ignored;
    // True only when the folder was newly made, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(folder_, ignored))
        fs::permissions(folder_, fs::perms::owner_all, ignored);
    // Written beside the old file and renamed over it, so a crash leaves one or the other whole.
    const fs::path file = folder_ / name;
    const fs::path draft = folder_ / ("." + std::string(name) + ".new");
    if (!writeAndSync(draft, bytes) || std::rename(draft.c_str(), file.c_str()) != 0) {
        // Taken first, before later calls can change `errno`.
        const std::string reason = std::strerror(errno);
        log::warning("Cannot save " + file.string() + ": " + reason);
        fs::remove(draft, ignored);
        return false;
    }
    // The rename is an entry in the folder, which needs its own sync to outlast a power cut.
    if (const Handle<DIR, closedir> folder{opendir(folder_.c_str())}) fsync(dirfd(folder.get()));
    return true;
}

std::optional<Bytes> FolderPackage::read(std::string_view path) const {
    return readFile(folder_ / path);
}

fs::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; an empty or relative one falls through to `HOME`. With `/data`
    // the result is `/data/lumora`.
    if (data && *data == '/') return fs::path(data) / "lumora";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/lumora";
}

}  // namespace lumora
