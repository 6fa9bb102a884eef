// Text between Foundation and the program, for the adapters' Objective-C++ files only.
#pragma once

#import <Foundation/Foundation.h>

#include <string>

NS_ASSUME_NONNULL_BEGIN

namespace mac {

// The text as UTF-8; empty for nil.
std::string utf8Of(NSString* _Nullable text);
// Nil when `text` is not valid UTF-8: nothing the platform is asked with such a name can be
// the one meant.
NSString* _Nullable nsStringOf(const std::string& text);

}  // namespace mac

NS_ASSUME_NONNULL_END
