#pragma once

#include <filesystem>

#include "platform/services/services.h"

namespace lumora {

/// Private storage in a folder, which is made at the first write.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Bytes> read(std::string_view name) const override;
    bool write(std::string_view name, const Bytes& bytes) override;

private:
    std::filesystem::path folder_;
};

class FolderPackage final : public Package {
public:
    explicit FolderPackage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Bytes> read(std::string_view path) const override;

private:
    std::filesystem::path folder_;
};

/// The app's folder in the user's data directory.
std::filesystem::path userDataFolder();

}  // namespace lumora
