#include "platform/mac/cf_owned.h"

// Nothing happens to the reference here: what these say lies in their declarations.
namespace mac::cf_transfer {

CFTypeRef taken(CFTypeRef ref) {
    return ref;
}

CFTypeRef lent(CFTypeRef ref) {
    return ref;
}

}  // namespace mac::cf_transfer
