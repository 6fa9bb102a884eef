// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreFoundation/CoreFoundation.h>
#include <Foundation/NSArray.h>
#include <Foundation/NSAttributedString+Building.h>
#include <Foundation/NSAttributedString.h>
#include <Foundation/NSBundle+Paths.h>
#include <Foundation/NSBundle.h>
#include <Foundation/NSData+Bytes.h>
#include <Foundation/NSData.h>
#include <Foundation/NSDate+ExtendedDate.h>
#include <Foundation/NSDate.h>
#include <Foundation/NSDictionary.h>
#include <Foundation/NSDistributedNotificationCenter.h>
#include <Foundation/NSEnumerator.h>
#include <Foundation/NSError+Description.h>
#include <Foundation/NSError.h>
#include <Foundation/NSFileManager+Folders.h>
#include <Foundation/NSFileManager.h>
#include <Foundation/NSGeometry.h>
#include <Foundation/NSMutableCollections.h>
#include <Foundation/NSNotification.h>
#include <Foundation/NSNotificationCenter+Posting.h>
#include <Foundation/NSObjCRuntime.h>
#include <Foundation/NSObject.h>
#include <Foundation/NSOperation.h>
#include <Foundation/NSPathUtilities.h>
#include <Foundation/NSProcessInfo.h>
#include <Foundation/NSSelectorFromString.h>
#include <Foundation/NSString.h>
#include <Foundation/NSURL+FileURLs.h>
#include <Foundation/NSURL+Making.h>
#include <Foundation/NSURL+Path.h>
#include <Foundation/NSURL.h>
#include <Foundation/NSUserDefaults.h>
#include <Foundation/NSValue.h>
