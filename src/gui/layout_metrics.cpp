// Beside its header, so that moc reads the header.
#include "gui/layout_metrics.hpp"
