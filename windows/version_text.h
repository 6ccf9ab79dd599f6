// The program's version as the About windows show it.
#pragma once

#include <QString>

namespace kelvo {

// "Version " and major.minor.revision, plain integers, e.g. Version 1.0.20.
QString VersionText();

}  // namespace kelvo
