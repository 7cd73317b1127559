// Runs the install or the bundle lookup from wherever the tests copied this program:
//   update_install_helper locate
//   update_install_helper install URL SHA256 DITTO CODESIGN XATTR
// Prints the bundle ("none" outside one), or "installed" and then the bundle, or the install's
// message.

#include <cstdio>
#include <string_view>

#include "update/update_install.hpp"

int main(int argc, char** argv) {
    using namespace vornix;
    if (argc == 2 && std::string_view(argv[1]) == "locate") {
        const auto bundle = locate_app_bundle();
        std::printf("%s\n", bundle ? bundle->c_str() : "none");
        return 0;
    }
    if (argc == 7 && std::string_view(argv[1]) == "install") {
        const UpdateInfo info{"9.9.9", argv[2], argv[3]};
        const Status status = install_update(info, MacTools{argv[4], argv[5], argv[6]});
        std::printf("%s\n", status ? "installed" : status.error().c_str());
        if (status) {
            // Where the relaunch will look for the new version.
            const auto bundle = locate_app_bundle();
            std::printf("%s\n", bundle ? bundle->c_str() : "none");
        }
        return status ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: update_install_helper locate | install URL SHA256 DITTO CODESIGN XATTR\n");
    return 2;
}
