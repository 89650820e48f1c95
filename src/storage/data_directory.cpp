// The search for the data directory.
#include "storage/data_directory.h"

#include "platform/files.h"
#include "storage/data_files.h"

namespace {

// An absolute form of dir: the saved-game dialog changes the current directory, and the
// coaches file is read again later, so a relative data directory would be lost.
std::string absolute(const std::string& dir) {
    if (!dir.empty() && dir[0] == '/') return dir;
    std::string current;
    if (!dirGetCurrent(current)) return dir;
    return dir.empty() || dir == "." ? current : current + "/" + dir;
}

bool holdsTeamsFile(const std::string& dir) { return fileIsRegular(dir + "/" + kTeamsFileName); }

// ../share/bolaro beside the binary's directory, as `cmake --install` lays it out.
std::string installedDataDirectory() {
    std::string bin = executableDirectory();
    return bin.empty() ? "" : bin + "/../share/bolaro";
}

}  // namespace

std::string chooseDataDirectory(const std::string& dataOption) {
    if (!dataOption.empty()) return absolute(dataOption);
    std::string current = absolute(".");
    if (holdsTeamsFile(current)) return current;
    std::string installed = installedDataDirectory();
    if (!installed.empty() && holdsTeamsFile(installed)) return installed;
    if (holdsTeamsFile(BOLARO_DATA_DIR)) return BOLARO_DATA_DIR;
    return current;
}

std::string dataOptionProblem(const std::string& dataOption) {
    if (dataOption.empty()) return "";
    if (!dirExists(dataOption))
        return "--data " + dataOption + (pathExists(dataOption) ? ": not a directory" : ": no such directory");
    const std::string teams = dataOption + "/" + kTeamsFileName;
    if (!pathExists(teams)) return "--data " + dataOption + ": the directory holds no " + kTeamsFileName;
    // Named as --check-data names it: a FIFO, a directory or a device is no clubs file.
    const std::string what = whatIsThereInsteadOfAFile(teams);
    return what.empty() ? "" : "--data " + dataOption + ": " + kTeamsFileName + ": " + what;
}
