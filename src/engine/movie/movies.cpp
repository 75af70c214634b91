#include "engine/movie/movies.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/movie/movie_decoder.h"
#include "engine/movie/movie_library.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* movieFolder = "movies/";
constexpr const char* soundGroup = "Music";
constexpr uint32_t opaqueWhite = 0xffffffffu;

} // namespace

struct Movies::Playing {
    std::shared_ptr<MoviePlayback> playback;
    /// Declared before the decoder, so that it outlives the decoder's code in the library.
    std::shared_ptr<MovieModule> module;
    std::unique_ptr<MovieDecoder> decoder;
    std::unique_ptr<Texture> picture = std::make_unique<Texture>(0, 0);
    MovieFrame next; ///< decoded, shown once the clock reaches it
    bool hasNext = false;
    double clock = 0; ///< seconds of real time since the first picture
    int64_t startFrame = 0;
    std::shared_ptr<AudioClip> sound;
    Ref<Object> speaker; ///< the object whose source plays the sound
};

Movies::Movies(World& world)
    : world_(world), black_(std::make_unique<Texture>(1, 1, std::vector{opaqueWhite})) {}

Movies::~Movies() = default;

std::shared_ptr<const MoviePlayback> Movies::playFullScreen(std::string_view file) {
    if (current_) finish(true);
    auto p = std::make_unique<Playing>();
    p->playback = std::make_shared<MoviePlayback>();
    std::shared_ptr<const MoviePlayback> result = p->playback;
    if (!open(file, *p)) {
        p->playback->done_ = true;
        return result;
    }
    p->startFrame = world_.time().frameCount;
    // The game under the movie hears nothing, as if it waited for the movie to end.
    if (auto* in = world_.findModule<Input>()) in->setWithheld(true);
    startSound(*p);
    current_ = std::move(p);
    return result;
}

bool Movies::open(std::string_view file, Playing& p) {
    std::string path = movieFolder + std::string(file);
    if (!world_.hasResources()) {
        log::error("movie {}: there is no content folder", path);
        return false;
    }
    if (file.empty() || file.find('/') != std::string_view::npos ||
        file.find('\\') != std::string_view::npos) {
        log::error("movie \"{}\": a movie is named by its file in {}", file, movieFolder);
        return false;
    }
    std::optional<std::string> bytes = world_.resources().readFile(path);
    if (!bytes) {
        log::error("movie {}: no such file", path);
        return false;
    }
    std::string error;
    p.module = movieModule(error);
    if (p.module) p.decoder = p.module->open(std::move(*bytes), error);
    if (!p.decoder) {
        log::error("movie {}: {}", path, error);
        return false;
    }
    p.hasNext = p.decoder->nextFrame(p.next);
    if (!p.hasNext) {
        log::error("movie {}: it has no pictures", path);
        return false;
    }
    return true;
}

void Movies::startSound(Playing& p) {
    auto* audio = world_.findModule<Audio>();
    if (!audio || !audio->available()) return;
    std::string wav = p.decoder->soundAsWav();
    if (wav.empty()) return;
    p.sound = std::make_shared<AudioClip>();
    std::string error;
    if (!p.sound->decode(std::move(wav), error)) {
        log::warning("the movie's sound cannot play: {}", error);
        p.sound.reset();
        return;
    }
    Object& speaker = world_.create("Movie Sound", &world_.persistentScene());
    auto& source = speaker.add<AudioSource>();
    source.clip = Ref<AudioClip>(p.sound.get());
    source.group = soundGroup;
    source.play();
    p.speaker = Ref<Object>(&speaker);
}

void Movies::beginFrame() {
    // The press that started the movie, in the frame it started, does not end it.
    if (!current_ || world_.time().frameCount <= current_->startFrame) return;
    if (auto* in = world_.findModule<Input>(); in && in->anyPressed()) finish(true);
}

void Movies::afterLateFrame() {
    if (!current_) return;
    Playing& p = *current_;
    p.clock += world_.time().unscaledDeltaTime;
    // Shows the latest picture that is due and decodes the one after it, so slow frames skip pictures.
    bool shown = false;
    while (p.hasNext && p.next.seconds <= p.clock + 1e-6) {
        p.picture->setPixels(p.next.width, p.next.height, p.next.pixels);
        shown = true;
        p.hasNext = p.decoder->nextFrame(p.next);
    }
    if (!p.hasNext && !shown && p.picture->width() > 0) {
        finish(false);
        return;
    }
    drawOver();
}

void Movies::drawOver() {
    auto* graphics = world_.findModule<Graphics>();
    if (!graphics || current_->picture->width() <= 0) return;
    const glm::vec2 screen(graphics->width(), graphics->height());
    const glm::vec2 size(current_->picture->width(), current_->picture->height());
    const glm::vec2 shown = size * std::min(screen.x / size.x, screen.y / size.y);
    const glm::vec2 corner = (screen - shown) * 0.5f;
    graphics->drawScreenTexture(*black_, {0, 0, screen}, {0, 0, 0, 1});
    graphics->drawScreenTexture(*current_->picture, {corner, shown});
}

void Movies::finish(bool cancelled) {
    std::unique_ptr<Playing> p = std::move(current_);
    p->playback->cancelled_ = cancelled;
    p->playback->done_ = true;
    if (auto* in = world_.findModule<Input>()) in->setWithheld(false);
    if (Object* speaker = p->speaker.get()) {
        // Silenced now, since its clip goes with the movie; the object goes at the end of the frame.
        if (auto* source = speaker->component<AudioSource>()) source->stop();
        destroy(speaker);
    }
}

Movies& movies() {
    return world().module<Movies>();
}

void installMovies(World& world) {
    world.addModule(typeid(Movies), std::make_unique<Movies>(world));
}

} // namespace engine
