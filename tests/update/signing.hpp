#pragma once
// Ed25519 key pairs made for one test, to sign update descriptions the way the publisher does.

#include <sodium.h>

#include <stdexcept>
#include <string>

namespace vornix::test {

class SigningKey {
  public:
    SigningKey() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
        crypto_sign_keypair(public_key_, secret_key_);
    }
    ~SigningKey() { sodium_memzero(secret_key_, sizeof secret_key_); }

    std::string public_key_hex() const { return hex(public_key_, sizeof public_key_); }

    // The detached signature of `bytes` as lower-case hexadecimal text.
    std::string sign(const std::string& bytes) const {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             secret_key_);
        return hex(signature, sizeof signature);
    }

  private:
    static std::string hex(const unsigned char* bytes, std::size_t size) {
        std::string text(size * 2 + 1, '\0');
        sodium_bin2hex(text.data(), text.size(), bytes, size);
        text.pop_back();
        return text;
    }

    unsigned char public_key_[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret_key_[crypto_sign_SECRETKEYBYTES];
};

}  // namespace vornix::test
