#import "platform/mac/mac_trash.h"

#import <Foundation/Foundation.h>

#import "platform/mac/foundation_conversions.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class MacTrash : public platform::Trash {
public:
    platform::FileResult moveToTrash(const std::string& path) override {
        NSURL* url = fileURLOf(path);
        if (!url) return platform::FileError{path + ": no such file"};
        // The item may be renamed in the Trash; where it went is of no use to the program.
        NSError* error = nil;
        if ([NSFileManager.defaultManager trashItemAtURL:url resultingItemURL:nil error:&error])
            return std::nullopt;
        return platform::FileError{path + ": " + reasonOf(error)};
    }
};

}  // namespace

std::unique_ptr<platform::Trash> makeTrash() {
    return std::make_unique<MacTrash>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
