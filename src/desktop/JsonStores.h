#pragma once

#include <map>

#include "platform/Files.h"
#include "platform/Stores.h"

namespace desktop {

/// Each store is one JSON object of texts, in the file "stores/<name>.json" of the application's storage.
class JsonStores final : public platform::Stores {
public:
    explicit JsonStores(platform::Files& files) : files_(files) {}

    std::optional<std::string> get(std::string_view store, std::string_view key) override;
    void set(std::string_view store, std::string_view key, std::string_view value) override;

private:
    using Table = std::map<std::string, std::string>;

    Table& table(std::string_view store);

    platform::Files& files_;
    std::map<std::string, Table> tables_;
};

}  // namespace desktop
