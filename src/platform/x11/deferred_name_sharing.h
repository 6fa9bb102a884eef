#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/desktop_name_sharing.h"
#include "platform/x11/live_desktops.h"
#include "platform/x11/names/desktop_names_write_back.h"

namespace x11 {

// Sharing names opens the display only when names are shared: the program asks whether the host
// shares names on every naming, also from options that otherwise need no display. Main thread
// only.
class DeferredNameSharing final : public platform::DesktopNameSharing {
public:
    // The desktops and the file system must outlive this.
    DeferredNameSharing(LiveDesktops& desktops, platform::FileSystem& files,
                        std::string rememberedPath)
        : desktops_(desktops), files_(files), rememberedPath_(std::move(rememberedPath)) {}

    void shareDesktopNames(const std::map<platform::DesktopNumber, std::string>& names) override {
        if (!writeBack_)
            writeBack_ = std::make_unique<DesktopNamesWriteBack>(desktops_.connection(), files_,
                                                                 rememberedPath_);
        writeBack_->shareDesktopNames(names);
        // A process that watches the desktops puts its names back whenever the list changes;
        // one that does not is about to exit.
        if (!desktops_.watched()) writeBack_->awaitWindowManagersAnswer();
    }

    // Only names shared from this process are written again.
    void rootChanged(const RootChanges& changes) {
        if (writeBack_) writeBack_->rootChanged(changes);
    }

private:
    LiveDesktops& desktops_;
    platform::FileSystem& files_;
    std::string rememberedPath_;
    std::unique_ptr<DesktopNamesWriteBack> writeBack_;
};

}  // namespace x11
