// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the root class, which the compiler needs for ARC, literals and
// message checking, and which the document takes for granted (`description` is named in
// §3.18). Only the part of its interface that the language itself calls on, plus the
// introspection every Cocoa program uses, is declared.
#pragma once

#include <objc/NSObjCRuntime.h>
#include <objc/objc-api.h>
#include <objc/objc.h>

@class NSString, Protocol;

typedef struct _NSZone NSZone;

#pragma clang assume_nonnull begin

@protocol NSObject

- (BOOL)isEqual:(nullable id)object;
@property(readonly) NSUInteger hash;
@property(readonly) Class superclass;
- (Class)class;
- (instancetype)self;
- (BOOL)isKindOfClass:(Class)aClass;
- (BOOL)isMemberOfClass:(Class)aClass;
- (BOOL)conformsToProtocol:(Protocol*)aProtocol;
- (BOOL)respondsToSelector:(SEL)aSelector;

// Under ARC the compiler sends these itself; a program may not.
- (instancetype)retain OBJC_ARC_UNAVAILABLE;
- (oneway void)release OBJC_ARC_UNAVAILABLE;
- (instancetype)autorelease OBJC_ARC_UNAVAILABLE;
- (NSUInteger)retainCount OBJC_ARC_UNAVAILABLE;

@property(readonly, copy) NSString* description;

@end

OBJC_AVAILABLE(10.0)
__attribute__((objc_root_class))
@interface NSObject<NSObject> {
    Class isa;
}

+ (void)initialize;
+ (instancetype)alloc;
+ (instancetype)new;
- (instancetype)init;
- (void)dealloc;
- (id)copy;
- (id)mutableCopy;
+ (Class)class;
+ (BOOL)instancesRespondToSelector:(SEL)aSelector;

@end

#pragma clang assume_nonnull end
