/*
 * Gives code that takes a platform::FileSystem a version for tests, backed by the disk for
 * reading, writing and looking up paths. The remaining operations are stubs that touch nothing:
 * they report an error or an empty answer, so a caller that depends on one takes its failure path.
 */
#pragma once

#include "platform/files.h"

namespace x11test {

// Real files, for the parts of the X11 host that read and write one: only the reads and the
// atomic writes work, everything else fails or answers nothing.
class PlainFiles : public platform::FileSystem {
public:
    std::string homeDirectory() override { return {}; }
    std::optional<std::string> readFile(const std::string& path) override;
    platform::FileResult writeFileAtomically(const std::string& path, const std::string& bytes,
                                             unsigned mode) override;
    platform::FileResult appendToFile(const std::string&, const std::string&) override {
        return unsupported();
    }
    platform::FileResult createDirectories(const std::string&, unsigned) override {
        return unsupported();
    }
    platform::FileResult setPermissions(const std::string&, unsigned) override {
        return unsupported();
    }
    std::optional<std::vector<std::string>> listDirectory(const std::string&) override {
        return std::nullopt;
    }
    bool fileExists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    std::optional<double> modificationTime(const std::string&) override { return std::nullopt; }
    platform::FileResult moveItem(const std::string&, const std::string&) override {
        return unsupported();
    }
    platform::FileResult removeItem(const std::string&) override { return unsupported(); }
    // A null lock, so code that needs exclusive access cannot get it from this class.
    std::unique_ptr<platform::FileLock> lockExclusive(const std::string&) override {
        return nullptr;
    }

private:
    // One shared error for the operations that return a FileResult, where an empty result would
    // mean success, as writeFileAtomically shows.
    static platform::FileResult unsupported() { return platform::FileError{"not in tests"}; }
};

}  // namespace x11test
