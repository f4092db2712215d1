#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace com::Ostavel {
namespace {

std::atomic<bool> waitsForDisk = true;

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe that sits where a file should be would hang.
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {
        Check(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes Read(std::size_t maxSize) const {
        struct stat status {};
        Check(fstat(_descriptor, &status), "read");
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(_path.string() + " is not a file");
        if (static_cast<std::size_t>(status.st_size) > maxSize)
            throw std::runtime_error(_path.string() + " is too large");

        Bytes contents(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < contents.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, &contents[filled], contents.size() - filled));
            if (Check(count, "read") == 0)
                break;
            filled += static_cast<std::size_t>(count);
        }
        contents.resize(filled);
        return contents;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size())), "write"));
    }

    void WaitForDisk() const { Check(fdatasync(_descriptor), "write"); }

private:
    std::size_t Check(ssize_t result, const char* verb) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(),
                                    std::string("cannot ") + verb + " " + _path.string());
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path _path;
    int _descriptor;
};

}

bool Files::Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

Bytes Files::Read(const std::filesystem::path& file, std::size_t maxSize) {
    return OpenFile(file, O_RDONLY).Read(maxSize);
}

void Files::Replace(const std::filesystem::path& file, std::string_view contents) {
    ReplaceAll({{file, contents}});
}

void Files::ReplaceAll(const std::map<std::filesystem::path, std::string_view>& files) {
    const auto temporary = [](const std::filesystem::path& file) { return file.string() + ".tmp"; };
    try {
        for (const auto& [file, contents] : files) {
            const OpenFile output(temporary(file), O_WRONLY | O_CREAT | O_TRUNC);
            output.Write(contents);
            if (waitsForDisk)
                output.WaitForDisk();
        }
        for (const auto& [file, contents] : files)
            std::filesystem::rename(temporary(file), file);
    } catch (...) {
        for (const auto& [file, contents] : files)
            unlink(temporary(file).c_str());
        throw;
    }
}

void Files::AppendLine(const std::filesystem::path& file, std::string_view line) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(std::string(line) + '\n');
}

void Files::SetDurable(bool durable) {
    waitsForDisk = durable;
}

}
