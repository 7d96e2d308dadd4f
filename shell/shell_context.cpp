/*
 * Builds the services and the save that the shell's parts share.
 */
#include "shell/shell_context.h"

#include "controller/languages.h"

namespace lumora {

ShellContext::ShellContext(const Clip& root, Services& services, const Settings& settings,
                           Random& random)
    : root(root),
      services(services),
      settings(settings),
      random(random),
      save(services.storage),
      links(services.device, settings),
      timeServer(services, settings) {}

void ShellContext::present(const Clip& clip) const {
    clip.show();
    // Applied at each showing, so a clip picks up the language chosen since it was last seen.
    showLanguage(clip, languge);
}

}  // namespace lumora
