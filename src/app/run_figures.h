#pragma once
// The speed figures of a run of the drive tool, gathered frame by frame and printed as its last line.

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class RunFigures {
public:
    /// Takes the costs of the frame the world just ran.
    void addFrame(const engine::World& world);
    /// Milliseconds from the start of the process to the end of its first frame.
    void noteFirstFrame();
    /// Takes in the frames of another run (the same process played again).
    void merge(const RunFigures& other);

    /// One JSON object: frames, errors, logic and physics milliseconds (mean and 99th percentile), the most
    /// draw calls and screens of overdraw in one drawn frame, peak resident memory and the first frame.
    std::string json(long frames, int errors) const;

private:
    std::vector<double> logicMs_, physicsMs_;
    int drawCallsMax_ = 0;
    double overdrawMax_ = 0;
    double firstFrameMs_ = -1;
};

/// The process's peak resident memory in megabytes.
double peakResidentMegabytes();
/// Milliseconds since the process started, loading of its libraries included.
double processAgeMilliseconds();

} // namespace app
