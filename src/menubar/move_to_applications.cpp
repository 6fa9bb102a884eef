#include "menubar/move_to_applications.h"

#include <optional>
#include <vector>

namespace menubar::MoveToApplications {

namespace {

constexpr char dontAskKey[] = "moveToApplicationsDontAsk";
constexpr char applicationsFolder[] = "/Applications";

std::string lastPathComponent(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string pathExtension(const std::string& path) {
    auto name = lastPathComponent(path);
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    return name.substr(dot + 1);
}

// The path with "." and ".." components resolved and repeated or trailing slashes dropped,
// as a standardised file URL compares; links are not followed.
std::string standardisedPath(const std::string& path) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        auto component = path.substr(start, end - start);
        if (component == "..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    std::string standardised = path.starts_with('/') ? "/" : "";
    for (std::size_t i = 0; i < components.size(); ++i)
        standardised += (i ? "/" : "") + components[i];
    return standardised;
}

bool isInstalled(platform::Host& host, const std::string& original) {
    auto inApplications = std::string(applicationsFolder) + "/";
    return original.starts_with(inApplications) ||
           original.starts_with(host.files().homeDirectory() + inApplications);
}

// Shows the offer; false when the user did not choose to move. The suppression checkbox counts
// whichever button closed the alert.
bool userAgrees(platform::Host& host) {
    host.application().activateIgnoringOtherApps();
    auto response = host.ui().runAlert({
        .message = "Move Quorvane Lisket to your Applications folder?",
        .informativeText = "It works best from Applications: it can then open at login and stay "
                           "up to date. This copy will be moved there and reopened.",
        .buttons = {"Move to Applications", "Not Now"},
        .suppressionTitle = "Don't ask again",
    });
    if (response.suppressed) host.defaults().set(dontAskKey, true);
    return response.button == platform::kAlertFirstButtonReturn;
}

// Where the new copy is made: beside the destination, so that it takes the old copy's place by
// a rename once it is complete, and hidden meanwhile.
std::string stagingPath(platform::Host& host, const std::string& name) {
    return std::string(applicationsFolder) + "/." + name + "." +
           std::to_string(host.processInfo().processIdentifier()) + ".moving";
}

// An older copy at the destination makes way: the copy running from there is asked to quit,
// then it goes to the Trash. False when it cannot be moved there.
bool clearDestination(platform::Host& host, const std::string& destination) {
    if (!host.files().fileExists(destination)) return true;
    auto identifier = host.processInfo().bundleIdentifier().value_or("");
    auto target = standardisedPath(destination);
    for (auto& running : host.workspace().runningApplications(identifier))
        if (running.bundlePath && standardisedPath(*running.bundlePath) == target)
            host.workspace().terminateApplication(running.processIdentifier);
    return !host.trash().moveToTrash(destination);
}

bool copyBundle(platform::Host& host, const std::string& bundle, const std::string& destination) {
    return host.processLauncher()
        .runToExit("/usr/bin/ditto", {bundle, destination})
        .exitedCleanly();
}

// Nothing depends on it: a copy that keeps its quarantine still opens, after a question.
void removeQuarantine(platform::Host& host, const std::string& destination) {
    host.processLauncher().runToExit("/usr/bin/xattr",
                                     {"-dr", "com.apple.quarantine", destination});
}

// A copy on a read-only volume (a disk image) cannot go and stays; a failed move is ignored.
void retireOriginal(platform::Host& host, const std::string& original) {
    if (host.resourceValues().volumeIsReadOnly(original) == true) return;
    host.trash().moveToTrash(original);
}

// The shell outlives this process: it waits until the pid is gone, then opens the new copy,
// passed as $0 so that its path never needs quoting inside the script.
void relaunchWhenGone(platform::Host& host, const std::string& destination) {
    auto script = "while kill -0 " + std::to_string(host.processInfo().processIdentifier()) +
                  " 2>/dev/null; do sleep 0.2; done; /usr/bin/open \"$0\"";
    host.processLauncher().start("/bin/sh", {"-c", script, destination});
}

// Nothing of a move that did not finish stays in /Applications.
bool failed(platform::Host& host, const std::string& staging, const std::string& original) {
    host.files().removeItem(staging);
    platform::Alert alert;
    alert.message = "Quorvane Lisket could not move itself.";
    alert.informativeText =
        "Please drag it into your Applications folder in Finder, then open it from there.";
    host.ui().runAlert(alert);
    host.ui().revealInFileViewer({original});
    return false;
}

}  // namespace

std::string originalURL(platform::Host& host, const std::string& url) {
    if (url.find("/AppTranslocation/") == std::string::npos) return url;
    auto lookup = host.security().originalPathLookup();
    if (!lookup) return url;
    return lookup(url).value_or(url);
}

bool offerIfNeeded(platform::Host& host) {
    auto bundle = host.processInfo().bundlePath();
    if (!bundle || pathExtension(*bundle) != "app") return false;
    if (host.defaults().boolean(dontAskKey)) return false;
    auto original = originalURL(host, *bundle);
    if (isInstalled(host, original)) return false;
    if (!userAgrees(host)) return false;

    auto name = lastPathComponent(original);
    auto destination = std::string(applicationsFolder) + "/" + name;
    auto staging = stagingPath(host, name);
    // What an earlier attempt of a process with the same id left would be merged into the copy.
    host.files().removeItem(staging);
    // The installed copy, and the instance running from it, are touched only once the new copy
    // is complete: a copy that fails leaves /Applications as it was.
    if (!copyBundle(host, *bundle, staging)) return failed(host, staging, original);
    removeQuarantine(host, staging);
    if (!clearDestination(host, destination) || host.files().moveItem(staging, destination))
        return failed(host, staging, original);
    retireOriginal(host, original);
    relaunchWhenGone(host, destination);
    host.application().terminate();
    return true;
}

}  // namespace menubar::MoveToApplications
