/*
 * Holds the settings shared by all slots; its defaults apply when nothing readable is stored. One
 * field list serves both writing and reading.
 */
#pragma once
// The installation's settings, stored under "save_data_global".

namespace zubo {

struct GlobalSettingsData {
    bool vsync = true;
    bool fullscreen = true;
    int resolution = -1; ///< index into the device's resolution list; -1 until one is chosen
    // Used as an array index by SaveManager, which clamps it after reading the stored text.
    int currentSlot = 0; ///< 0..2
    bool showRateUsPopup = true;
    bool useEveryPlay = false;
    bool useCamera = false;
    bool useMicrophone = false;

    GlobalSettingsData() = default;
    explicit GlobalSettingsData(int slot) : currentSlot(slot) {}

    // The quoted keys are the stored names; renaming one makes old texts fall back to that field's
    // default.
    template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
        visit("vsync", self.vsync);
        visit("fullscreen", self.fullscreen);
        visit("resolution", self.resolution);
        visit("currentSlot", self.currentSlot);
        visit("showRateUsPopup", self.showRateUsPopup);
        visit("useEveryPlay", self.useEveryPlay);
        visit("useCamera", self.useCamera);
        visit("useMicrophone", self.useMicrophone);
    }
};

} // namespace zubo
