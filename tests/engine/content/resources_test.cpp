// Several readers of one content folder, however its path is spelled, each read all of it.

#include "engine/content/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path folder = fs::path(ZUBOTALE_SOURCE_DIR) / "tests/data/flow";

TEST(Resources, EveryReaderOfAFolderReadsItWhileOthersComeAndGo) {
    const fs::path spellings[] = {folder, folder / "", folder / "scenes" / "..",
                                  folder.lexically_relative(fs::current_path())};
    std::vector<std::unique_ptr<engine::Resources>> readers;
    for (const fs::path& p : spellings) {
        readers.push_back(std::make_unique<engine::Resources>(p));
        EXPECT_TRUE(readers.back()->exists("input.json")) << p;
    }
    // Each leaves in turn; those left, and one that comes after all have gone, still read.
    for (size_t gone = 0; gone < readers.size(); ++gone) {
        readers[gone].reset();
        for (size_t i = gone + 1; i < readers.size(); ++i)
            EXPECT_TRUE(readers[i]->readFile("input.json").has_value())
                << spellings[i] << " after " << spellings[gone];
    }
    EXPECT_TRUE(engine::Resources(folder).exists("input.json"));
}

} // namespace
