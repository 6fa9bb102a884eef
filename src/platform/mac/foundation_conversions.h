// Paths, file URLs and failures between Foundation and the program, for the adapters'
// Objective-C++ files.
#pragma once

#import <Foundation/Foundation.h>

#include <optional>
#include <string>

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// Nil for a path that is not valid UTF-8: no file the program names can have it.
NSURL* _Nullable fileURLOf(const std::string& path);
// Absent for nil and for a URL without a path.
std::optional<std::string> pathOf(NSURL* _Nullable url);
// The system's description of a failure, worded for a person.
std::string reasonOf(NSError* _Nullable error);

}  // namespace mac

NS_ASSUME_NONNULL_END
