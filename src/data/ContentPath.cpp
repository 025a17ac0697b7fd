#include "data/ContentPath.h"

#ifndef QF_CONTENT_DIR
#error "QF_CONTENT_DIR must name the content folder (set by the build)"
#endif

namespace qf {

std::string ContentPath(const std::string& file) { return std::string(QF_CONTENT_DIR) + "/" + file; }

}  // namespace qf
