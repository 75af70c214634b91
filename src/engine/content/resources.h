#pragma once
// Content by path. The content folder holds scenes/ (scene files), Resources/ (templates and records loaded
// by resource path), art/, sound/, shaders/ and text/. Reading goes through PhysicsFS, which keeps every path
// inside its root: ".." and absolute paths are refused. A content pack (a zip archive) can be mounted beside
// the folder. Errors in a file name the file, the object's path and the field, and never crash the game.

#include "engine/base/asset.h"
#include "engine/base/value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Scene;
class World;

/// One problem found in a content file.
struct ContentError {
    std::string file;
    std::string where; ///< object path and field, "Level/Gate: Door.openSeconds"
    std::string message;
    std::string text() const;
};

/// The resource path a stored path names: what follows "Resources/", less the file's extension.
/// "Assets/Resources/Skins/Tarvo.prefab" and "Skins/Tarvo.json" both give "Skins/Tarvo".
std::string resourcePathOf(std::string_view path);

class Resources {
public:
    /// Reads from a content folder; `packs` are archives mounted after it.
    explicit Resources(std::filesystem::path contentFolder);
    ~Resources();

    /// Mounts an archive; false (and a logged error) when it cannot be read or fails `checkPack`.
    bool mountPack(const std::filesystem::path& archive);

    /// Raw bytes of a content file ("art/zubo.svg"); empty with a logged error when absent or refused.
    std::optional<std::string> readFile(std::string_view path) const;
    bool exists(std::string_view path) const;
    std::vector<std::string> list(std::string_view folder) const;

    /// A parsed JSON file (comments allowed) as a Value; errors are reported and give null.
    std::optional<Value> readValue(std::string_view path) const;

    /// A shared asset by resource path under Resources/ ("GameData"): a record file, picture, sound or
    /// template, read once. Null with a logged error when absent or of another type.
    Reflected* load(std::string_view resourcePath, const Type& type);
    template <class T> T* load(std::string_view resourcePath) {
        return static_cast<T*>(load(resourcePath, Type::of<T>()));
    }
    /// Drops an asset from the cache; those still holding it keep it, and the next load reads it again.
    void unload(std::string_view resourcePath);
    /// Frees the cached assets that no Ref holds any more (the world does so between frames, after a scene
    /// was unloaded); the next load reads them again. Records that refer to each other in a cycle stay.
    /// Returns how many went.
    size_t releaseUnused();
    /// Grows with every release, so that whatever was made from assets (the renderer's atlases) can drop
    /// what it holds for them.
    uint64_t releases() const { return releases_; }

    /// Makes a loader for assets of a type (and its subclasses) that are not JSON records: pictures,
    /// sounds, shaders. It gets the path as written in content.
    using Loader = std::function<std::unique_ptr<Reflected>(Resources&, std::string_view path)>;
    void registerLoader(const Type& type, Loader loader);

    /// Template text for `World::instantiate`; null when absent.
    const Value* templateValue(std::string_view resourcePath);
    /// A new object tree from a template, woken inside the call when its parent is active.
    Object* instantiate(World& world, std::string_view templatePath, Object* parent);

    /// Builds objects from a scene or template Value into a scene (or under a parent). Returns the roots,
    /// which are not activated: the caller does that once the whole tree exists.
    std::vector<Object*> build(World& world, const Value& objects, Scene* scene, Object* parent,
                               std::string_view file);

    bool sceneExists(std::string_view name) const;

    /// Every error reported since the start (the drive tool's `check` prints them).
    const std::vector<ContentError>& errors() const { return errors_; }
    void report(ContentError e);

    const std::filesystem::path& folder() const { return folder_; }

private:
    friend class Builder;
    /// The cached asset under `key` when it is a `type`; `found` tells a miss from a wrong type.
    Reflected* cached(std::string_view key, const Type& type, bool& found);
    Reflected* loadRecord(std::string_view path, const Type& type);
    std::string mount_; ///< where the folder is mounted in the virtual file system
    std::filesystem::path folder_;
    std::string mountedFolder_; ///< the folder as the file system knows it: canonical, no trailing slash
    std::vector<std::filesystem::path> packs_; ///< unmounted with the resources
    std::vector<std::pair<const Type*, Loader>> loaders_;
    int loadDepth_ = 0;
    std::vector<Asset*> awaitingLoaded_;
    std::map<std::string, std::unique_ptr<Reflected>, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<Value>, std::less<>> templates_;
    std::vector<std::unique_ptr<Reflected>> released_;
    std::vector<ContentError> errors_;
    uint64_t releases_ = 0;
};

} // namespace engine
