// Self-test probe of scripts/check-mac-host.sh, which must reject it: plain integers where
// HIServices' enum types are due (AXValueType, AXError), which C++ does not convert.
// expect: no known conversion from 'int' to 'AXValueType' for 2nd argument
// expect: cannot initialize a variable of type 'AXError' with an rvalue of type 'int'

#include <ApplicationServices/ApplicationServices.h>

bool pointOf(AXValueRef value, CGPoint* point) {
    AXError unpacked = 0;
    if (AXValueGetValue(value, 1, point)) return unpacked == kAXErrorSuccess;
    return false;
}
