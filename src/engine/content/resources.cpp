#include "engine/content/resources.h"

#include "engine/base/log.h"
#include "engine/content/builder.h"
#include "engine/content/json.h"
#include "engine/content/layers.h"
#include "engine/content/pack_check.h"
#include "engine/scene/world.h"

#include <physfs.h>

#include <atomic>
#include <map>

namespace engine {
namespace {

/// PhysicsFS is process-wide; each Resources mounts its folder under a mount point of its own.
void ensurePhysfs() {
    static bool started = false;
    if (!started) {
        if (!PHYSFS_init(nullptr))
            log::error("cannot start the content file system: {}",
                       PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        started = true;
    }
}

/// How many Resources read each folder: the file system mounts a folder once, wherever it was first put, so
/// a second reader of it shares that mount and the last one to go takes it down.
std::map<std::string, int>& folderReaders() {
    static std::map<std::string, int> readers;
    return readers;
}

std::string nextMountPoint() {
    static std::atomic<int> counter{0};
    return "/content" + std::to_string(++counter);
}

/// True for paths that must not reach the file system: absolute, "..", backslashes.
bool unsafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return true;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

} // namespace

std::string resourcePathOf(std::string_view path) {
    std::string p(path);
    // The last folder named exactly "Resources" starts the resource path ("MyResources/" does not).
    for (auto at = p.rfind("Resources/"); at != std::string::npos;
         at = at == 0 ? std::string::npos : p.rfind("Resources/", at - 1))
        if (at == 0 || p[at - 1] == '/') {
            p = p.substr(at + 10);
            break;
        }
    auto slash = p.rfind('/');
    auto dot = p.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) p = p.substr(0, dot);
    return p;
}

std::string ContentError::text() const {
    return file + (where.empty() ? "" : ": " + where) + ": " + message;
}

Resources::Resources(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {
    ensurePhysfs();
    if (folder_.empty()) return;
    // One spelling of the folder for the file system, which knows a mounted folder by its exact name.
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder_, ec);
    mountedFolder_ = (ec ? folder_ : canonical).lexically_normal().string();
    while (mountedFolder_.size() > 1 && mountedFolder_.back() == '/')
        mountedFolder_.pop_back();
    if (const char* shared = PHYSFS_getMountPoint(mountedFolder_.c_str())) {
        mount_ = shared;
        if (!mount_.empty() && mount_.back() == '/') mount_.pop_back();
    } else {
        mount_ = nextMountPoint();
        if (!PHYSFS_mount(mountedFolder_.c_str(), mount_.c_str(), 1)) {
            log::error("cannot read the content folder {}: {}", folder_.string(),
                       PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
            mount_.clear();
            return;
        }
    }
    ++folderReaders()[mountedFolder_];
    if (auto project = readValue("project.json"))
        if (const Value* layers = project->find("layers"); layers && layers->isMembers())
            for (auto& [name, number] : layers->asMembers())
                if (number.isNumber()) setLayerName(int(number.asInt()), name);
}

Resources::~Resources() {
    assets_.clear();
    // The search path is process-wide: an archive left mounted would stay in it, under this mount point.
    for (auto& pack : packs_)
        PHYSFS_unmount(pack.c_str());
    if (folder_.empty() || mount_.empty()) return;
    auto& readers = folderReaders();
    auto it = readers.find(mountedFolder_);
    if (it != readers.end() && --it->second > 0) return;
    if (it != readers.end()) readers.erase(it);
    PHYSFS_unmount(mountedFolder_.c_str());
}

bool Resources::mountPack(const std::filesystem::path& archive) {
    if (std::string fault = checkPack(archive); !fault.empty()) {
        log::error("cannot read the content pack {}: it {}", archive.string(), fault);
        return false;
    }
    if (mount_.empty()) mount_ = nextMountPoint();
    if (!PHYSFS_mount(archive.c_str(), mount_.c_str(), 1)) {
        log::error("cannot read the content pack {}: {}", archive.string(),
                   PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        return false;
    }
    packs_.push_back(archive);
    return true;
}

bool Resources::exists(std::string_view path) const {
    if (mount_.empty() || unsafePath(path)) return false;
    std::string full = mount_ + "/" + std::string(path);
    return PHYSFS_exists(full.c_str()) != 0;
}

std::optional<std::string> Resources::readFile(std::string_view path) const {
    if (unsafePath(path)) {
        log::error("refused content path \"{}\"", path);
        return std::nullopt;
    }
    if (mount_.empty()) return std::nullopt;
    std::string full = mount_ + "/" + std::string(path);
    PHYSFS_File* f = PHYSFS_openRead(full.c_str());
    if (!f) return std::nullopt;
    std::string data;
    PHYSFS_sint64 length = PHYSFS_fileLength(f);
    if (length > 0) {
        data.resize(size_t(length));
        if (PHYSFS_readBytes(f, data.data(), PHYSFS_uint64(length)) != length) {
            PHYSFS_close(f);
            log::error("{}: cannot be read whole", path);
            return std::nullopt;
        }
    }
    PHYSFS_close(f);
    return data;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> out;
    if (mount_.empty() || unsafePath(folder)) return out;
    std::string full = mount_ + "/" + std::string(folder);
    char** names = PHYSFS_enumerateFiles(full.c_str());
    if (!names) return out;
    for (char** n = names; *n; ++n)
        out.emplace_back(*n);
    PHYSFS_freeList(names);
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<Value> Resources::readValue(std::string_view path) const {
    auto text = readFile(path);
    if (!text) return std::nullopt;
    std::string error;
    auto v = parseJson(*text, &error);
    if (!v) {
        const_cast<Resources*>(this)->report({std::string(path), "", error});
        return std::nullopt;
    }
    return v;
}

void Resources::report(ContentError e) {
    log::error("{}", e.text());
    errors_.push_back(std::move(e));
}

void Resources::registerLoader(const Type& type, Loader loader) {
    loaders_.emplace_back(&type, std::move(loader));
}

Reflected* Resources::cached(std::string_view key, const Type& type, bool& found) {
    auto it = assets_.find(key);
    found = it != assets_.end();
    if (!found) return nullptr;
    if (!it->second->type().isA(type)) {
        log::error("\"{}\" is a {}, not a {}", key, it->second->type().name(), type.name());
        return nullptr;
    }
    return it->second.get();
}

Reflected* Resources::load(std::string_view path, const Type& type) {
    if (path.empty()) return nullptr;
    bool found = false;
    if (Reflected* r = cached(path, type, found); found) return r;
    // A loader of a narrower type (sounds, when any asset will do) is not asked for what is a record file.
    const bool record = exists("Resources/" + resourcePathOf(path) + ".json");
    for (auto& [t, loader] : loaders_)
        if (type.isA(*t) || (t->isA(type) && !record)) {
            auto made = loader(*this, path);
            // Where the loader finds no file of its own, a record may stand for it: a texture record gives
            // its image the wrap and filter that the image file cannot carry.
            if (!made) return record ? loadRecord(path, type) : nullptr;
            Reflected* r = made.get();
            if (auto* a = dynamic_cast<Asset*>(r)) a->path_ = std::string(path);
            assets_.emplace(std::string(path), std::move(made));
            return r;
        }
    return loadRecord(path, type);
}

Reflected* Resources::loadRecord(std::string_view path, const Type& type) {
    // A record is one asset whichever way its path is written ("GameData",
    // "Assets/Resources/GameData.asset").
    std::string resource = resourcePathOf(path);
    bool found = false;
    if (Reflected* r = cached(resource, type, found); found) return r;
    std::string file = "Resources/" + resource + ".json";
    auto value = readValue(file);
    if (!value) {
        log::error("no resource \"{}\"", path);
        return nullptr;
    }
    const Value* typeName = value->find("type");
    const Type* actual = typeName && typeName->isString() ? Type::find(typeName->asString()) : nullptr;
    // A record whose class has a field called "type" (a checkpoint's kind) is made as the class the
    // reference asks for, and its "type" is that field.
    const bool typeIsField = !actual && type.creatable() && type.findField("type");
    if (typeIsField) actual = &type;
    if (!actual || !actual->isAsset() || !actual->creatable()) {
        report({file, "type", "a record needs the \"type\" of a data record"});
        return nullptr;
    }
    if (!actual->isA(type)) {
        report({file, "type", "expected a " + type.name() + ", found a " + actual->name()});
        return nullptr;
    }
    auto made = actual->create();
    auto* asset = static_cast<Asset*>(made.get());
    asset->path_ = resource;
    asset->type_ = actual;
    Reflected* r = made.get();
    // In the cache before its fields are read, so records may refer to each other in cycles.
    assets_.emplace(resource, std::move(made));

    struct RecordContext : LoadContext {
        Resources& res;
        std::string file, field;
        RecordContext(Resources& r, std::string f) : res(r), file(std::move(f)) {}
        void error(std::string m) override { res.report({file, field, m}); }
        void link(std::function<void()> s) override { s(); }
        Object* findObject(std::string_view) override { return nullptr; }
        Reflected* loadAsset(std::string_view p, const Type& t) override {
            Reflected* a = res.load(p, t);
            if (!a) error("cannot load \"" + std::string(p) + "\"");
            return a;
        }
    } ctx(*this, file);

    ++loadDepth_;
    for (auto& [name, v] : value->asMembers()) {
        if (name == "type" && !typeIsField) continue;
        ctx.field = name;
        const Field* f = actual->findField(name);
        if (!f) {
            ctx.error("unknown field");
            continue;
        }
        try {
            f->read(*r, v, ctx);
        } catch (const std::exception& e) {
            ctx.error(e.what());
        }
    }
    awaitingLoaded_.push_back(asset);
    if (--loadDepth_ == 0) {
        auto ready = std::move(awaitingLoaded_);
        awaitingLoaded_.clear();
        for (Asset* a : ready)
            a->loaded();
    }
    return r;
}

void Resources::unload(std::string_view path) {
    if (auto it = assets_.find(path); it != assets_.end()) {
        // Holders keep a live object; it is freed with the loader.
        released_.push_back(std::move(it->second));
        assets_.erase(it);
    }
}

size_t Resources::releaseUnused() {
    // An asset's anchor is shared by the asset and each Ref to it: held by itself alone, it is unused.
    auto unused = [](const std::unique_ptr<Reflected>& r) { return r && r->anchor().use_count() == 1; };
    size_t before = assets_.size() + released_.size();
    // Freeing a record lets go of what it refers to, which may free more in the next round.
    for (bool freed = true; freed;) {
        freed = std::erase_if(assets_, [&](const auto& entry) { return unused(entry.second); }) > 0;
        freed = std::erase_if(released_, unused) > 0 || freed;
    }
    size_t gone = before - assets_.size() - released_.size();
    if (gone) ++releases_;
    return gone;
}

const Value* Resources::templateValue(std::string_view resourcePath) {
    std::string resource = resourcePathOf(resourcePath);
    if (auto it = templates_.find(resource); it != templates_.end()) return it->second.get();
    auto v = readValue("Resources/" + resource + ".json");
    if (!v) return nullptr;
    auto shared = std::make_shared<Value>(std::move(*v));
    templates_[resource] = shared;
    return shared.get();
}

std::vector<Object*> Resources::build(World& world, const Value& objects, Scene* scene, Object* parent,
                                      std::string_view file) {
    Builder builder(*this, world, std::string(file));
    auto roots = builder.build(objects, scene, parent);
    builder.finish();
    return roots;
}

Object* Resources::instantiate(World& world, std::string_view templatePath, Object* parent) {
    std::string resource = resourcePathOf(templatePath);
    const Value* body = templateValue(resource);
    if (!body) {
        log::error("no template \"{}\"", templatePath);
        return nullptr;
    }
    Value entry = ValueMembers{{"template", resource}};
    Builder builder(*this, world, "Resources/" + resource + ".json");
    Scene* scene = parent ? nullptr : &world.activeScene();
    auto roots = builder.build(ValueList{entry}, scene, parent);
    if (roots.empty()) return nullptr;
    Object* root = roots.front();
    // Hold the tree asleep until every reference is linked, then wake it inside this call.
    bool active = root->activeSelf();
    root->setActiveQuietly(false);
    builder.finish();
    root->setActiveQuietly(active);
    root->refreshActivity();
    return root;
}

bool Resources::sceneExists(std::string_view name) const {
    return exists("scenes/" + std::string(name) + ".json");
}

} // namespace engine
