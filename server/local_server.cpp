#include "server/local_server.h"

#include <algorithm>
#include <fstream>

namespace lumora {
namespace fs = std::filesystem;
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr int NOT_FOUND = 404;

void serveTime(const httplib::Request&, httplib::Response& response) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    response.set_header("Cache-Control", "no-store");
    response.set_content(std::to_string(now / std::chrono::seconds(1)), "text/plain");
}

void serveFile(const fs::path& root, const std::string& path, httplib::Response& response) {
    // Resolved before it is judged, so that neither ".." nor a link leads out of the tree.
    std::error_code error;
    // relative_path drops the leading slash: joined with it, "/a.bin" would replace root instead
    // of extending it. A path that does not exist sets error and ends as a 404.
    const fs::path file = fs::canonical(root / fs::path(path).relative_path(), error);
    // Compares whole path components, so with a root of /data/www the file /data/www2/a is
    // outside. Root must be canonical as well, which the route's capture sees to.
    const bool inside = !error && std::ranges::mismatch(root, file).in1 == root.end();
    std::ifstream stream;
    if (inside && fs::is_regular_file(file, error)) stream.open(file, std::ios::binary);
    if (!stream.is_open()) {
        response.status = NOT_FOUND;
        return;
    }
    response.set_content(std::string(std::istreambuf_iterator<char>(stream), {}),
                         "application/octet-stream");
}

// In place of the library's SO_REUSEPORT, with which two servers would share a port unnoticed.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

LocalServer::LocalServer(const fs::path& root, const Certificate& certificate, int port)
    : server_(certificate.file.c_str(), certificate.key.c_str()) {
    if (!server_.is_valid()) throw std::runtime_error("cannot use " + certificate.file.string());
    server_.set_socket_options(reuseAddress);
    server_.set_tcp_nodelay(true);
    server_.set_payload_max_length(0);
    // Comes before the file route, whose pattern matches this path too: the first handler that
    // matches answers.
    server_.Get(R"(/games/GetDate1\.php)", serveTime);
    server_.Get("/.{0,255}", [root = fs::canonical(root)](const auto& request, auto& response) {
        serveFile(root, request.path, response);
    });
    const int bound =
        port == 0 ? server_.bind_to_any_port(HOST) : (server_.bind_to_port(HOST, port) ? port : -1);
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    url_ = std::string("https://") + HOST + ":" + std::to_string(bound) + "/";
}

}  // namespace lumora
