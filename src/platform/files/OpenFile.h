#pragma once

#include "platform/files/Confinement.h"
#include "platform/files/Files.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

/// Reading and writing one file that the layer has located, and what it remembers of files that could not be read.
namespace com::Ostavel::FileLayer {

/// A file opened where it lies, never through a link below the data folder, nor blocking on a pipe.
class OpenFile {
public:
    OpenFile(const Place& place, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// The whole file, to its end whatever size it tells; `std::runtime_error` when it is not a file. `UnreadableFile`
    /// when the disk fails it, when the size told is not what was read (EIO), when memory runs out (ENOMEM) and when
    /// it holds more than `maxSize` (EFBIG), of which no more than one byte past it is read.
    Bytes Read(std::size_t maxSize) const;
    /// Up to `size` bytes from where the last read ended; none at the end. `UnreadableFile` when the disk fails it,
    /// also when the read is interrupted (EINTR), which the caller tries again as any failure that may pass.
    std::size_t ReadPiece(char* bytes, std::size_t size) const;
    /// An interrupted write is tried again in place, a few times.
    void Write(std::string_view bytes) const;
    void WaitForDisk() const;
    /// At best: what fails here leaves the file no worse than before.
    void CutBackTo(off_t size) const;
    struct stat Status() const;
    /// Where the file ends, as the descriptor finds it rather than as a size that the disk tells.
    off_t End() const;

private:
    std::size_t Check(ssize_t result, const char* verb) const;
    std::size_t CheckRead(ssize_t result) const;

    std::filesystem::path _path;
    int _descriptor = -1;
};

/// Errors of a read that may pass: an interrupted call, a disk that fails once, a process or a system short of
/// descriptors or memory.
bool MayPass(int error);
/// Waits a little before the try after `attempt`, the longer the more tries have failed.
void WaitBeforeTry(int attempt);
/// How many times a read is tried before its failure counts: some 7 ms of waits in all.
constexpr int ReadTries = 4;

/// Runs `read`, and again, briefly, while it fails for a cause that may pass; then lets its failure go. Each try
/// begins afresh, so `read` opens what it reads itself.
template <class Read>
auto Retrying(Read read) -> decltype(read()) {
    for (int attempt = 1;; ++attempt) {
        try {
            return read();
        } catch (const std::system_error& failure) {
            if (attempt == ReadTries || !MayPass(failure.code().value()))
                throw;
        }
        WaitBeforeTry(attempt);
    }
}

/// The files that could not be read in this process; what they hold is unknown, so they are not written over.
bool WasUnreadable(const std::filesystem::path& file);
void MarkUnreadable(const std::filesystem::path& file);
/// A folder confined anew starts with none.
void ForgetUnreadable();

}
