#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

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

/// A new file that only its owner can read.
Handle<BIO, BIO_free> createPrivate(const fs::path& file) {
    fs::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot write " + file.string());
    return {BIO_new_fd(descriptor, BIO_CLOSE), {}};
}

}  // namespace

Certificate::Certificate(const fs::path& folder)
    : file(folder / "certificate.pem"), key(folder / "key.pem") {
    if (fs::exists(file) && fs::exists(key)) return;
    fs::create_directories(folder);
    const Handle<EVP_PKEY, EVP_PKEY_free> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const X509Handle certificate = selfSigned(pair.get());
    require(PEM_write_bio_PrivateKey(createPrivate(key).get(), pair.get(), nullptr, nullptr, 0,
                                     nullptr, nullptr) &&
            PEM_write_bio_X509(createPrivate(file).get(), certificate.get()));
}

}  // namespace lumora
