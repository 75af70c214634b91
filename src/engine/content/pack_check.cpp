/*
 * Reads a zip archive from the tail forward: it finds the end record, takes the place and size of
 * the central directory from it, loads that directory, then walks its entries and reads the local
 * header of each. The layout it holds them to is entries first, directory next, end record last.
 * Entry data is not read; only its extent is worked out. The first failed test ends the walk with
 * a phrase that fits after "it", as in "it is cut short".
 */
#include "engine/content/pack_check.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr uint32_t endSignature = 0x06054b50;
constexpr uint32_t entrySignature = 0x02014b50;
constexpr uint32_t localSignature = 0x04034b50;
constexpr size_t endRecordSize = 22;
constexpr size_t entryHeaderSize = 46;
constexpr size_t localHeaderSize = 30;
constexpr size_t maxCommentSize = 0xffff;

// Little-endian: bytes 50 4b give 0x4b50. The cast to uint8_t keeps a byte of 0x80 or more from
// being sign-extended where char is signed. No bounds are tested here, so callers must know that
// at + 1 is inside the string.
uint32_t read16(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t read32(const std::string& b, size_t at) {
    return read16(b, at) | read16(b, at + 2) << 16;
}

bool readAt(std::ifstream& in, uint64_t offset, size_t length, std::string& out) {
    out.resize(length);
    in.seekg(std::streamoff(offset));
    return bool(in.read(out.data(), std::streamsize(length)));
}

bool plainName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
    // end before it.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1; // a directory entry ends with "/": nothing follows it
    }
    return true;
}

} // namespace

std::string checkPack(const std::filesystem::path& archive) {
    std::ifstream in(archive, std::ios::binary);
    std::error_code ec;
    uint64_t size = std::filesystem::file_size(archive, ec);
    if (!in || ec) return "cannot be read";
    if (size < endRecordSize) return "is not a zip archive";

    // The end record sits at the end, before a comment of up to 64 KB.
    size_t tailLength = size_t(std::min<uint64_t>(size, endRecordSize + maxCommentSize));
    std::string tail;
    if (!readAt(in, size - tailLength, tailLength, tail)) return "cannot be read";
    size_t end = std::string::npos;
    // Runs backwards from the last place a whole record fits. The + 1 offsets the decrement in the
    // condition, so a 22-byte file still tests position 0.
    for (size_t at = tailLength - endRecordSize + 1; at-- > 0;)
        if (read32(tail, at) == endSignature && at + endRecordSize + read16(tail, at + 20) == tailLength) {
            end = at;
            break;
        }
    if (end == std::string::npos) return "is not a zip archive, or is cut short";
    // Turns a position in the tail into one in the file: with 100000 bytes the tail starts at
    // 34443, and a record at 65535 in it lies at 99978.
    uint64_t endOffset = size - tailLength + end;
    uint32_t entries = read16(tail, end + 10);
    uint64_t directorySize = read32(tail, end + 12);
    uint64_t directoryOffset = read32(tail, end + 16);
    if (entries == 0xffff || directorySize == 0xffffffff || directoryOffset == 0xffffffff)
        return "is a zip64 archive";
    if (directoryOffset + directorySize > endOffset) return "is cut short";

    std::string directory;
    if (!readAt(in, directoryOffset, size_t(directorySize), directory)) return "is cut short";
    size_t at = 0;
    std::string local;
    for (uint32_t i = 0; i < entries; ++i) {
        // The fixed header must fit before its fields are read; the variable part is tested once
        // its lengths are known.
        if (at + entryHeaderSize > directory.size() || read32(directory, at) != entrySignature)
            return "has a damaged directory";
        uint64_t packedSize = read32(directory, at + 20);
        size_t nameLength = read16(directory, at + 28);
        size_t extraLength = read16(directory, at + 30);
        size_t commentLength = read16(directory, at + 32);
        uint64_t localOffset = read32(directory, at + 42);
        size_t next = at + entryHeaderSize + nameLength + extraLength + commentLength;
        if (next > directory.size()) return "has a damaged directory";
        std::string_view name(directory.data() + at + entryHeaderSize, nameLength);
        if (!plainName(name)) return "has an entry that points outside it: \"" + std::string(name) + "\"";
        if (localOffset + localHeaderSize > directoryOffset ||
            !readAt(in, localOffset, localHeaderSize, local) || read32(local, 0) != localSignature)
            return "has a damaged entry \"" + std::string(name) + "\"";
        // The local header has name and extra lengths of its own, which may differ from the
        // directory's, so the data's start is worked out from these.
        uint64_t dataEnd = localOffset + localHeaderSize + read16(local, 26) + read16(local, 28) + packedSize;
        if (dataEnd > directoryOffset) return "is cut short in \"" + std::string(name) + "\"";
        at = next;
    }
    return {};
}

} // namespace engine
