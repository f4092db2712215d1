#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// How the file layer keeps below the data folder: every name there is reached from the folder's descriptor, and no
/// link is followed on the way or at the end. Outside it, a path is followed as it says.
namespace com::Ostavel::FileLayer {

/// An open descriptor, closed with the last owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Where a name lies: the folder that holds it, by descriptor when it lies in the confined folder, and its name in
/// it. Outside, the folder is the working directory's and the name the whole path, which is followed as it says.
struct Place {
    std::shared_ptr<const Descriptor> holder;
    int folder = AT_FDCWD;
    std::string name;
    std::filesystem::path path;
    bool confined = false;

    Place Sibling(const std::string& siblingName) const;
};

/// Whether a relative name stays inside the folder it is relative to (`Files::IsPlainName`).
bool IsInside(const std::filesystem::path& name);
/// The name as a message can show it: a NUL, a line break or any other control character written out.
std::string Readable(std::string_view name);

/// The folder given to `Files::Confine`, absolute; empty when there is none.
std::filesystem::path ConfinedFolder();

/// Where the file lies. Throws, naming it, when the way to it cannot be taken, and with EINVAL when it lies below the
/// confined folder but is no plain name there, or holds a NUL.
Place Locate(const std::filesystem::path& file);
/// The folder itself, opened for reading and syncing.
std::shared_ptr<const Descriptor> OpenFolder(const std::filesystem::path& folder);
/// What lies there, not followed; nothing when nothing does. Throws when it cannot be told.
std::optional<struct stat> StatusAt(const Place& place);

/// The path, and why when the error is a link met.
std::string Describe(const std::filesystem::path& path, int error);
[[noreturn]] void ThrowFailure(const std::filesystem::path& path, const char* verb, int error = errno);
/// Errors that no retry mends: the place can never take the file.
bool NeverFits(int error);

}
