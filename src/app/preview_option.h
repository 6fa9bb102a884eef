#pragma once

#include <ostream>
#include <string>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// --preview IMAGE OUT LABELS: the labels of a collapsed spaces bar over the first display's
// spaces, drawn over the picture IMAGE into the PNG file OUT at two pixels to the point.
// LABELS holds the bar's texts joined by "|".
int renderPreview(platform::Host& host, const store::Store& store, const std::string& imagePath,
                  const std::string& outPath, const std::string& joinedLabels, std::ostream& out);

}  // namespace app
