#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/services/handle.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

constexpr long DAY = 24L * 60 * 60;
constexpr long LIFETIME = 3650 * DAY;

using X509Handle = Handle<X509, X509_free>;

void require(bool success) {
    if (!success) throw std::runtime_error("cannot make a certificate");
}

void addExtension(X509* certificate, int kind, const char* value) {
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

X509Handle selfSigned(EVP_PKEY* key) {
    X509Handle owner(X509_new());
    X509* certificate = owner.get();
    require(certificate && key);
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Lumora local server");
    require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set(X509_get_serialNumber(certificate), std::time(nullptr)) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), LIFETIME) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Whoever trusts it trusts this one server, and nothing that its key might sign.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    require(X509_sign(certificate, key, EVP_sha256()));
    return owner;
}

bool matching(const fs::path& file, const fs::path& key) {
    const Handle<BIO, BIO_free> fileBio(BIO_new_file(file.c_str(), "r"));
    const Handle<BIO, BIO_free> keyBio(BIO_new_file(key.c_str(), "r"));
    const X509Handle certificate(
        fileBio ? PEM_read_bio_X509(fileBio.get(), nullptr, nullptr, nullptr) : nullptr);
    const Handle<EVP_PKEY, EVP_PKEY_free> pair(
        keyBio ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr) : nullptr);
    const bool matches =
        certificate && pair && X509_check_private_key(certificate.get(), pair.get()) == 1;
    ERR_clear_error();  // a missing or odd pair is no fault of whatever uses OpenSSL next
    return matches;
}

/// Held by one process at a time, across all that share the folder, until it is destroyed.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file)
        : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        int locked = -1;
        while (descriptor_ >= 0 && (locked = flock(descriptor_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            if (descriptor_ >= 0) close(descriptor_);
            throw std::runtime_error("cannot lock " + file.string());
        }
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// A file written beside its place under another name, that only its owner can read, and put in
/// place whole. Removed when it was not.
class Draft {
public:
    explicit Draft(const fs::path& target)
        : target_(target),
          path_(target.parent_path() / ("." + target.filename().string() + "-XXXXXX")) {
        descriptor_ = mkostemp(path_.data(), O_CLOEXEC);  // made with mode 0600
        if (descriptor_ < 0) throw std::runtime_error("cannot write " + target.string());
    }
    ~Draft() {
        close(descriptor_);
        if (!placed_) unlink(path_.c_str());
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// Writes with `writer`, which is given the file's BIO and says whether it succeeded.
    template <class Write>
    void write(Write&& writer) {
        const Handle<BIO, BIO_free> bio(BIO_new_fd(descriptor_, BIO_NOCLOSE));
        if (!bio || !writer(bio.get()) || BIO_flush(bio.get()) != 1 || fsync(descriptor_) != 0)
            throw std::runtime_error("cannot write " + target_.string());
    }
    void place() {
        if (rename(path_.c_str(), target_.c_str()) != 0)
            throw std::runtime_error("cannot write " + target_.string());
        placed_ = true;
    }

private:
    fs::path target_;
    std::string path_;
    int descriptor_ = -1;
    bool placed_ = false;
};

}  // namespace

Certificate::Certificate(const fs::path& folder)
    : file(folder / "certificate.pem"), key(folder / "key.pem") {
    if (matching(file, key)) return;
    fs::create_directories(folder);
    // Servers started together on a first run would each make a pair and write over the others':
    // one makes it, and the rest wait here and then use it.
    const FolderLock lock(folder / "certificate.lock");
    if (matching(file, key)) return;
    const Handle<EVP_PKEY, EVP_PKEY_free> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const X509Handle certificate = selfSigned(pair.get());
    Draft keyDraft(key);
    Draft fileDraft(file);
    keyDraft.write([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    fileDraft.write([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    // The key goes in first, so that a certificate in place always has its own key beside it. A
    // run stopped between the two leaves an old certificate that the new key does not match,
    // which the next run finds above and makes anew.
    keyDraft.place();
    fileDraft.place();
}

}  // namespace lumora
