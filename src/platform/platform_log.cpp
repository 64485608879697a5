#include "platform_log.h"

Q_LOGGING_CATEGORY(platformLog, "tableau-periodique.platform")
