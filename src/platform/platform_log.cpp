#include "platform_log.h"

namespace tp {

Q_LOGGING_CATEGORY(platformLog, "tableau-periodique.platform")

} // namespace tp
